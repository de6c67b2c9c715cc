# Spacer of no height: marks a page break point and holds no line
@lines 0
