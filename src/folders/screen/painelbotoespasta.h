#pragma once
// The row of the folder screen's record buttons ("&OK", "&Gravar Pasta",
// "&Cancelar Pasta", ...), the follow-ups a folder starts (GED, deadline,
// time sheet, expense, ...) and "Ajustar ao Painel", continuing on a second
// row where the screen is narrower than them. The screen connects them.
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace lavrix::folders {

class PainelBotoesPasta : public QWidget {
public:
    explicit PainelBotoesPasta(QWidget* parent);

    QPushButton* BtOk = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* bbtCancelar = nullptr;
    QPushButton* BtInsere = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnGedPasta = nullptr;
    QPushButton* btnNovoPrazo = nullptr;
    QPushButton* btnNovaFicha = nullptr;
    QPushButton* btnNovoDebite = nullptr;
    QPushButton* btnProvidencia = nullptr;
    QPushButton* btnAssociarGed = nullptr;
    QPushButton* btnCopiarPasta = nullptr;
    QPushButton* btnImpressaoWord = nullptr;
    QPushButton* btnWorkFlow = nullptr;
    QPushButton* btnNaoCliente = nullptr;
    QPushButton* btnAtualiza = nullptr;
    QPushButton* btnConsultaContrato = nullptr;
    QCheckBox* chkAjustarPainel = nullptr;
};

} // namespace lavrix::folders
