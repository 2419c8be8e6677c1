#pragma once
// The "Detalhes" tab of the contract billing screen: the receivable's
// number, dates, entry type, sector, discount, unit and currency to bill,
// the client under the installation that names it here, the counters and
// the generation's buttons. Its small handlers fill the fields through
// the pickers; the screen runs the generation.
#include "billing/rules/geracaofaturacontrato.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lavrix::billing {

class PainelDetalhesFatCont : public QWidget {
    Q_OBJECT
public:
    PainelDetalhesFatCont(const QString& perfil, bool multiplasMoedas, QWidget* parent = nullptr);

    void carregaUnidades(const QList<QPair<QString, QString>>& unidades);
    void carregaMoedas(const QStringList& moedas);
    // When the worksheet opens: its first line's client and the contract's currency.
    void preparaPlanilha(const QString& cliente, const QString& moeda);
    void mostraContadores(int pesquisadas, int selecionadas);
    void mostraGeradas(int geradas);
    // The drafts' progress: "Gerando notas. Aguarde..." and the bar while
    // lines remain, hidden once all are done.
    void progressoNotas(int feitas, int total);
    // "Imprime Frente/Verso?" of the listing.
    bool frenteVerso() const;

    // The panel's part of a generation request.
    void preenche(PedidoFaturaContrato& p) const;
    void focaCampo(const QString& nome);

    QLineEdit* vencimento() const { return MaskEdit3; }
    QLineEdit* numero() const { return Edit26; }
    // A number the billing central reserved: the invoice takes it, "&Numerar" is off.
    void usaNumeroReservado(qint64 numero);

signals:
    void gerarClicado();
    void marcarTodosClicado();
    void imprimirClicado();
    void exportarClicado();
    void honorarioClicado();

private:
    void numeraClick();
    void tipoLanClick();
    void setorClick();
    void clienteClick();

    QLineEdit* Edit26 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QLineEdit* MaskEdit3 = nullptr;
    QLineEdit* MaskEdit4 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QToolButton* SB_ListarTipoLan = nullptr;
    QLineEdit* edtSetor = nullptr;
    QToolButton* SB_ListarSetor = nullptr;
    QLineEdit* edtDesconto = nullptr;
    QCheckBox* chbSomaCPR = nullptr;
    QLabel* lblCliente = nullptr;
    QLineEdit* Edit5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QComboBox* dblUnidadeAFaturar = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QGroupBox* gbMoeda = nullptr;
    QComboBox* dblMoeda = nullptr;
    QLineEdit* edtDataCambio = nullptr;
    QLabel* lblPesquisada = nullptr;
    QLabel* lblSelecionada = nullptr;
    QLabel* lblPrevista = nullptr;
    QLabel* lblGerada = nullptr;
    QCheckBox* chkBoxFrenteVerso = nullptr;
    QLabel* lblGerandoNotas = nullptr;
    QProgressBar* pbNotas = nullptr;
};

} // namespace lavrix::billing
