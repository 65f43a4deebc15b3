#include "frm_edit.h"

void Frm編集::描画_Click() {}
