#pragma once
// The "Notas" tab of the per-unit NFS-e wizard: the invoice list (or the
// pending lots' list in its place) with check boxes as the selection, the
// cancellation reason, the print order, the action banner, the buttons and
// the status bar with the counts and the progress bar.
#include "nfse_transmission/rules/regrasnfseenvio.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::nfse_transmission {

class PainelNotasNFSe : public QWidget {
    Q_OBJECT
public:
    explicit PainelNotasNFSe(QWidget* parent = nullptr);

    void mostraNotas(const QList<NotaNFSeListada>& notas, OperacaoNFSe operacao);
    void mostraLotes(const QList<LotePendenteNFSe>& lotes);
    // Which list is shown in the tab.
    void mostraListaLotes(bool lotes);
    bool listaNotasVisivel() const;
    // The checked invoices (captions) or lot ids, in list order.
    QStringList notasMarcadas() const;
    QList<qint64> lotesMarcados() const;
    void banner(const QString& texto, bool vermelho);
    // The print order: the captions offered and the ones chosen.
    void CarregaCamposOrdem(const QString& salva);
    QStringList ordemEscolhida() const;
    void QuanidadeNotasLotes();

    QToolButton* Sb_MarcaTodos;
    QToolButton* Sb_DesmarcaTodos;
    QToolButton* SB_Inverter_Selecao;
    QTreeWidget* Lst_NF;
    QTreeWidget* Lst_Lotes_Pendentes;
    QGroupBox* Grb_Motivo_Cancelamento;
    QPlainTextEdit* Mm_Motivo_Cancelamento;
    QGroupBox* p_ordem_nf;
    QListWidget* Lst_Campos_Ordem;
    QListWidget* Lst_Campos_Ordem_Sel;
    QToolButton* SB_Add_Ordem;
    QToolButton* SB_Remove_Ordem;
    QLabel* p_acao;
    QPushButton* Btn_EnviarOutlook;
    QPushButton* Btn_Voltar;
    QPushButton* Btn_Cancelar_Exec;
    QPushButton* Btn_Executar;
    QLabel* lblQuantidade;
    QLabel* lblSelecionados;
    QProgressBar* progresso;

private:
    QTreeWidget* listaVisivel() const;
    void marca(int modo);  // 0 check, 1 uncheck, 2 invert
    void adicionaOrdem();
};

} // namespace lavrix::nfse_transmission
