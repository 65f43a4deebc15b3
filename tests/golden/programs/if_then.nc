O1
#1=1
IF [#1 EQ 1] THEN #2=20.
IF [#1 EQ 2] THEN #2=40.
G0 X#2 Z0.
