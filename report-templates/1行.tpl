# Spacer of one line. A note written under key 00 after it (the counterfort's T-section note of a
# report written before that note became part of the section pages) stands on this line.
@lines 1
|{00}
