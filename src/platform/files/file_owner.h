#pragma once

class QFileDevice;

// Gives the open file `copy` the owner and group of the open file `source`, where
// the system allows the change (another owner only for root, a group only for its
// members); whether the copy has them now. A system without such owners keeps
// nothing of the kind, so nothing is lost.
bool takeOwner(const QFileDevice &source, QFileDevice &copy);
