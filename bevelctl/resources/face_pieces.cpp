// The pixel art of the face symbols and of the word font. Letters are drawn in black
// ('K') with two-pixel stems, like the bold dialog font of the classic faces.
#include "face_pieces.h"

namespace bevelctl::art {

// Keeps the symbols and letters as function-local statics, built on the first call and alive until
// the program ends, so the references and pointers handed out stay valid. The rows are views of
// string literals, so no pixel text is copied or freed. Each symbol has its own function, while
// letter() searches the font for a character. Piece::width() reads just the top row, so the rows
// of a piece must all have the same length.
const Piece& tick_symbol()
{
    static const Piece piece{{
        "                ",
        "             NN ",
        "            NBBN",
        "           NBBBN",
        "          NBBBN ",
        "         NBBBN  ",
        " NN     NBBBN   ",
        "NBBN   NBBBN    ",
        "NBBBN NBBBN     ",
        " NBBBNBBBN      ",
        "  NBBBBBN       ",
        "   NBBBN        ",
        "    NBN         ",
        "     N          ",
        "                ",
        "                ",
    }};
    return piece;
}

const Piece& cross_symbol()
{
    static const Piece piece{{
        "                ",
        " MM        MM   ",
        "MRRM      MRRM  ",
        "MRRRM    MRRRM  ",
        " MRRRM  MRRRM   ",
        "  MRRRMMRRRM    ",
        "   MRRRRRRM     ",
        "    MRRRRM      ",
        "    MRRRRM      ",
        "   MRRRRRRM     ",
        "  MRRRMMRRRM    ",
        " MRRRM  MRRRM   ",
        "MRRRM    MRRRM  ",
        "MRRM      MRRM  ",
        " MM        MM   ",
        "                ",
    }};
    return piece;
}

const Piece& question_symbol()
{
    // Fourteen columns wide where the tick and the cross have sixteen, though all three have
    // sixteen rows. Code that places a symbol has to ask for its width.
    static const Piece piece{{
        "   OOOOOOO    ",
        "  OYYYYYYYO   ",
        " OYYYOOOYYYO  ",
        " OYYO   OYYYO ",
        "  OO    OYYYO ",
        "       OYYYO  ",
        "      OYYYO   ",
        "     OYYYO    ",
        "     OYYO     ",
        "     OYYO     ",
        "      OO      ",
        "      OO      ",
        "     OYYO     ",
        "     OYYO     ",
        "      OO      ",
        "              ",
    }};
    return piece;
}

namespace {

struct Letter {
    char c;
    Piece piece;
};

// Covers just the letters of "Ok", "Cancel" and "Help"; a new word needs its missing letters added
// here.
const std::vector<Letter>& font()
{
    // Each letter fills letter_rows rows, and the last two are blank except in 'p', whose stem
    // goes on below the base line. Widths differ, from 2 columns for 'l' to 6 for 'O'.
    static const std::vector<Letter> letters = {
        {'O', {{".KKKK.", "KK..KK", "KK..KK", "KK..KK", "KK..KK", "KK..KK", "KK..KK", ".KKKK.", "......", "......"}}},
        {'k', {{"KK...", "KK...", "KK.KK", "KKKK.", "KKK..", "KKKK.", "KK.KK", "KK.KK", ".....", "....."}}},
        {'C', {{".KKKK.", "KK..KK", "KK....", "KK....", "KK....", "KK....", "KK..KK", ".KKKK.", "......", "......"}}},
        {'a', {{".....", ".....", ".KKK.", "...KK", ".KKKK", "KK.KK", "KK.KK", ".KKKK", ".....", "....."}}},
        {'n', {{".....", ".....", "KKKK.", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK", ".....", "....."}}},
        {'c', {{"....", "....", ".KKK", "KK..", "KK..", "KK..", "KK..", ".KKK", "....", "...."}}},
        {'e', {{".....", ".....", ".KKK.", "KK.KK", "KKKKK", "KK...", "KK...", ".KKKK", ".....", "....."}}},
        {'l', {{"KK", "KK", "KK", "KK", "KK", "KK", "KK", "KK", "..", ".."}}},
        {'H', {{"KK..KK", "KK..KK", "KK..KK", "KKKKKK", "KK..KK", "KK..KK", "KK..KK", "KK..KK", "......", "......"}}},
        {'p', {{".....", ".....", "KKKK.", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KKKK.", "KK...", "KK..."}}},
    };
    return letters;
}

}  // namespace

// The match is exact in case: 'O' is found, 'o' gives null.
const Piece* letter(char c)
{
    for (const Letter& l : font())
        if (l.c == c) return &l.piece;
    return nullptr;
}

}  // namespace bevelctl::art
