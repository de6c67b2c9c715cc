# Pdw = 7/8·kh·γw·√(H·y); the radical sign is the figure named by the page command,
# its hook takes columns 40 and 41 and its bar columns 41 to 56, over H × y (columns 41 to 56);
# figure and line stand 5 columns in, so that Pdw1 lines up with PE1 above
@figure 6 1
|     {001} = 7/8 × {002} × {003} ×   {004_} × {005_}    = {006__} kN/m$U2$Z
