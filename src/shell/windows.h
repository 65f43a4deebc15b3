#pragma once

class Forms;

// Makes every window of the program known to the registry.
void registerWindows(Forms &forms);
