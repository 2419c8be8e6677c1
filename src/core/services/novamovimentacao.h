#pragma once
// The folder screen's new movement, as the agenda starts it after a
// deadline was complied with. The folder subsystem installs it at start;
// callers use requireService<NovaMovimentacaoPasta>(), which tells the user
// the function is not available while none is installed.
#include <QDate>
#include <QString>

class QWidget;

namespace lavrix::core {

// The values the new movement starts with.
struct MovimentacaoPredefinida {
    QString pasta;     // Codigo_Comp of the folder
    QString codMov;
    QString descricao;
    QString obsExpl;   // the explanation
    QString advogado;
    QDate data;        // null: the screen's own default date
    bool mCliente = false;
    int prazoOrigem = 0; // the deadline that produced the movement (Prazo_Origem)
};

class NovaMovimentacaoPasta {
public:
    virtual ~NovaMovimentacaoPasta() = default;
    // Opens the folder screen (creating it or reusing the open one) on the
    // folder, locates it, shows its movements and starts a new movement
    // with the values preset; the user completes and saves it there.
    virtual void IniciaNovaMovimentacao(QWidget* parent, const MovimentacaoPredefinida& movimentacao) = 0;
};

} // namespace lavrix::core
