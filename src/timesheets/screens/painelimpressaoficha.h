#pragma once
// The print panel of the time-sheet screen: the buttons "R" (listing), "W"
// (listing to edit) and "F" (the one-entry form) and the options the
// listings read. The listings themselves come with the printing of time
// sheets; this panel only keeps the choices.
#include "timesheets/rules/perfisficha.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace lavrix::timesheets {

struct OpcoesImpressaoFicha {
    bool frenteVerso = false;
    bool descricaoPasta = false;
    bool processoOutraParte = false;
    bool contaIdentificadora = false;
    bool semTempoApontado = false;
    bool obsContrato = false;
    bool valorSeFaturavel = false;
    bool subTotalPorMoeda = false;
};

class PainelImpressaoFicha : public QWidget {
    Q_OBJECT
public:
    explicit PainelImpressaoFicha(QWidget* parent = nullptr);

    // The profile's boxes and starting ticks.
    void prepara(const ComportamentoFicha& c);
    OpcoesImpressaoFicha opcoes() const;
    void defineValorSeFaturavel(bool on);
    // List mode shows only the listing button "R".
    void modoLista(bool on);

signals:
    void imprime(QChar qual); // 'R', 'W' or 'F'
    void valorSeFaturavelMudou(bool on);

private:
    QPushButton* btnR;
    QPushButton* btnW;
    QPushButton* btnF;
    QCheckBox* chkFrenteVerso;
    QCheckBox* chkDescPasta;
    QCheckBox* chkProcessoOutraParte;
    QCheckBox* chkContaIdentificadora;
    QCheckBox* chkSemTempoApontado;
    QCheckBox* chkObsContrato;
    QCheckBox* chkValorSeFaturavel;
    QCheckBox* chkSubTotalMoeda;
};

} // namespace lavrix::timesheets
