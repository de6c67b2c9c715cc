# Spacer of one line. A chapter may write a note under key 00 after it
# (the T-section note of the counterfort check); it stands on this line.
@lines 1
|{00}
