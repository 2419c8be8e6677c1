#pragma once
// The digitisation of a movement's document, which two installations
// (Gorsk and Dravik) install at start: it produces the file that hands the
// document to the digitisation product. Its login stays in that
// installation's own settings, never in shared ones. While none is
// installed the folder screen tells the user the function is not available.
#include <QString>

namespace lavrix::core {

struct PedidoDigitalizacao {
    QString perfil;       // installation profile
    int movimentacao = 0; // the movement's Ident
    QString arquivo;      // the file to write: the document's folder + number + ".txt"
    QString documento;    // the movement's document path
};

class DigitalizacaoMovimento {
public:
    virtual ~DigitalizacaoMovimento() = default;
    // The folder the generator may write below; the caller refuses any
    // file outside it.
    virtual QString pastaBase() const = 0;
    // Produces the file; false (or an exception) when it failed.
    virtual bool gera(const PedidoDigitalizacao& pedido) = 0;
};

} // namespace lavrix::core
