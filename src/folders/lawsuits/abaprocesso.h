#pragma once
// The lawsuits of the "Processo" tab of the folder screen: the instance list
// (grid Cx_Grid_DistribuicaoDBTableView, the current row first) and the panel
// PDistribuicao that edits its focused row, with the buttons "Inserir",
// "Gravar", "Cancelar" and "Apagar", the clear buttons and the court,
// district, division and movement-code choosers. Every write goes through the
// instance service (servicodistribuicao.h); the save checks, the audit rows
// ("qryDistribuicao") and the monitoring-key history follow the folder
// screen's rules; the row's date checks, its division and the monitoring-key
// carry-over are rules of folders/rules/gravacaoprocesso.h. The panel shows while the settings use the instance rows,
// the folder's process status is not "ND" and no folder is being inserted.
#include "folders/data/processospasta.h"
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
} // namespace lavrix::ui_common

namespace lavrix::folders {

class ContextoPasta;
class RotuloStatusVigilo;
class AcoesVigiloProcesso;

class AbaProcesso : public QObject {
    Q_OBJECT
public:
    // Puts the list and panel on the screen's "Processo" page and registers
    // its loader branch and edit state (a save refusal brings the folder tab
    // of tela to the front).
    explicit AbaProcesso(ContextoPasta& tela, QWidget* parent = nullptr);

    db::RecordSet& qryDistribuicao() { return m_dist; }
    QWidget* painel() const { return PDistribuicao; }
    // Opens the folder's lawsuits (empty code: an empty list).
    void abre(const QString& pasta);
    bool emEdicao() const { return m_dist.isEditing(); }
    // The court of the focused row (the search page's division lists).
    QString tribunalAtual() const;

    // The installation profile Marvik acts on the movement and object tabs
    // of the current lawsuit; those tabs install these.
    std::function<void(const QVariant& dCodigoAtual)> filtraMovimentosDistAtual;
    std::function<void()> recarregaObjetosDistAtual;

    void BtnInserirProcessoClick();
    void btnGravaProcessoClick();
    void btnCancelaProcessoClick();
    void btnApagaProcessoClick();
    // "Prognóstico": the folder's prognosis history, not modal.
    void BitBtnValorPrognostico_ValorPrognosticoClick();
    // Shows or hides the panel by the settings, the process status and the
    // folder's state.
    void atualizaVisibilidade();

private:
    void monta(QWidget* pagina);
    void montaListas();
    void montaSeletores();
    void PreparaVara();
    void antesPost(db::RecordSet& ds);
    void aposPost(db::RecordSet& ds);
    void aoMudarEstado();
    void limpa(const QStringList& campos);
    void PreencheDadosTribunal();
    void AtualizaComarca();
    void cliqueGrade(const QModelIndex& indice);
    void audita(const QString& operacao, const QString& numero);
    // The monitoring status line of the focused row.
    void mostraStatusVigilo();
    QString pasta() const;
    QString setorPasta() const;

    ContextoPasta& m_tela;
    db::RecordSet m_dist;
    db::RecordSet m_instancias, m_tribunais, m_varas, m_tiposVara, m_capitais, m_codMov;
    bool m_vinculoTribunais = false;
    bool m_varaSeparada = false;
    bool m_carregada = false;
    QString m_pasta;
    // The monitoring-key carry-over of the save (old key, number, instance).
    std::optional<dados::MudancaChaveProcesso> m_chave;

    QWidget* PDistribuicao = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* BtnInserirProcesso = nullptr;
    QPushButton* btnGravaProcesso = nullptr;
    QPushButton* btnCancelaProcesso = nullptr;
    QPushButton* btnApagaProcesso = nullptr;
    QPushButton* btnInternetDist = nullptr;
    ui_common::ListaRestrita* cbxUF = nullptr;
    ui_common::ListaRestrita* cbxComarca = nullptr;
    ui_common::ListaRestrita* cbxInstancia = nullptr;
    ui_common::ListaRestrita* cbxTribunal = nullptr;
    ui_common::ListaRestrita* cbxVara = nullptr;
    ui_common::ListaRestrita* dblTipoVaraDist = nullptr;
    ui_common::ListaRestrita* cbxMoviDistribuicao = nullptr;
    QLineEdit* dbeNumVaraDist = nullptr;
    QLineEdit* edtNumPrc = nullptr;
    QLineEdit* edtProtocolo = nullptr;
    QLineEdit* edtObs = nullptr;
    QDateEdit* edtDataEnt = nullptr;
    QDateEdit* edtDataSai = nullptr;
    QCheckBox* chkAtual = nullptr;
    QCheckBox* chkOrigem = nullptr;
    QLabel* lblVara = nullptr;
    QLabel* lblTipoVara = nullptr;
    RotuloStatusVigilo* lblStatusVigilo = nullptr;
    AcoesVigiloProcesso* m_vigilo = nullptr;
};

} // namespace lavrix::folders
