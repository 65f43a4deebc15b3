#pragma once

class QFileDevice;

// Gives the open file `copy` the POSIX ACL and the user's extended attributes
// ("user.*") of the open file `source`; whether the copy has every one of them
// now. A file system that keeps none of them has none to lose.
bool takeExtendedAttributes(const QFileDevice &source, QFileDevice &copy);
