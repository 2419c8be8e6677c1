#pragma once
// The "Objetos" tab of the folder screen: the folder's objects (the claims
// in dispute and their amounts, rows of Rirod_ObjetosMov) in a grid with the
// panel that edits the focused one, the buttons "Inserir", "Editar",
// "Gravar", "Cancelar" and "Apagar", the clear buttons, the batch insert of
// the codes chosen in the linked-objects dialog, the field lock of
// BloquearEdicaoPastasObjetos, the required-object marker a movement sets,
// the folder values checked against the sums of the objects (PastaVObjeto),
// the Sarvek totals, the provision history and "Seleção de objetos" (the
// percentage links). Audit rows go under "TProcObj". The object fields are
// a panel of their own (PainelCamposObjeto), the grid is built by
// CriaGradeObjetos, the statements are in data/ and the save checks in rules/.
//
// The grid shows each object's amounts, its corrected value and, per value
// kind, the detail of its value entry and the four formula results; the
// folder's value entries are recomputed before each opening of the object
// query. The detail buttons beside the amounts open the value entries
// dialog; "Valor corrigido" computes the object's corrected value; the
// radio group "Valor"/"Percentual" chooses how the object's value is made.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
} // namespace lavrix::ui_common

namespace lavrix::folders {

class ColunasConsultaObjetos;
class ConfigGradeValores;
class ContextoPasta;
class PainelCamposObjeto;
class PainelCausaPedir;
class PainelClassificacaoObjeto;

class AbaObjetos : public QObject {
    Q_OBJECT
public:
    // Puts the grid and panel on the screen's "Objetos" page and registers
    // its loader branch and edit state.
    explicit AbaObjetos(ContextoPasta& tela, QWidget* parent = nullptr);
    ~AbaObjetos() override;

    db::RecordSet& qryObjMov() { return m_obj; }
    QWidget* painel() const { return m_painel; }
    // Where the cause-of-action panel goes (above the object fields).
    QVBoxLayout* areaCausaPedir() const { return m_areaCausa; }
    // The cause-of-action panel (object picker and selection list) and the
    // classification pickers (decision, type, court, reason, responsible).
    PainelCausaPedir* painelCausaPedir() const { return m_causas; }
    PainelClassificacaoObjeto* painelClassificacao() const { return m_classificacao; }

    // The tab's branch of the active-tab loader (also the Marvik reload
    // after the current lawsuit changed).
    bool carrega(const QString& pasta);
    // Brings a main tab of the screen to the front (the screen installs it).
    std::function<void(const QString& legenda)> selecionaAba;

    // Object codes chosen in the linked-objects dialog: while not empty the
    // object picker is disabled and "Gravar" inserts one object per code.
    const QStringList& selecaoObjetos() const { return m_selecao; }
    void defineSelecaoObjetos(const QStringList& codigos);
    void limpaSelecaoObjetos();

    // A saved movement whose code asks for an object (movement tab): the tab
    // is shown and loaded, then "Editar" when the folder has objects, else
    // the required-object marker is set and "Inserir" pressed.
    void ObjetoObrigatorio(const QString& pasta, int identMovimento);
    bool marcaObjetoObrigatorio() const { return m_obrigatorio.ativo; }

    // The commands of the tab.
    void BtnInserirObjClick();
    void BtnEditarObjClick();
    void BtnGravaObjClick();
    void BtnCancelarObjClick();
    void BtnApagarObjClick();
    void btnVinculaObjetosClick();

    // The object fields locked (BloquearEdicaoPastasObjetos) or unlocked.
    void BloqueiaCamposObjeto(bool bloqueia);

    // The value-detail buttons: the entries dialog for the current object,
    // for one value kind (the object column beside the button) or, empty,
    // for all ("Detalhes Valores"). The object query is refreshed after a
    // kind's dialog closes.
    void AbreDetalheValor(const QString& campo);
    // "Valor corrigido": the object's value corrected up to now (or the
    // index's latest value) into the read-only box beside it.
    void SpeedButton68Click();
    // "Valor" (0) or "Percentual" (1) chosen in rgValorPercent.
    void rgValorPercentClick(int valorPercent);
    // Refreshes the object query after the folder's value entries were
    // recomputed (what every reopening of the grid does).
    void atualizaObjetos();
    // The configuration the grid uses (read at its first opening).
    const ConfigGradeValores* configValores() const { return m_config.get(); }

private:
    void montaListas();
    void monta(QWidget* pagina);
    void abreObjetos(const QString& pasta);
    void abreListasPainel(const QString& pasta);
    void aoMudarEstado();
    void aoMudarRegistro();
    void aoMudarDados();
    void modoValorPercentual();
    void recalculaValores();
    void limpa(const QString& campo);
    // Edit of the current row; false when a guard refused it.
    bool entraEdicao();
    void bloqueiaSeLigado();
    void aplicaTrava();
    QList<QWidget*> camposTravados() const;
    void audita(const QString& operacao, const QString& par1, const QString& par2, const QString& cliente);
    void novoRegistro(db::RecordSet& ds);
    void aposInserir(db::RecordSet& ds);
    void aposEditar(db::RecordSet& ds);
    void antesPost(db::RecordSet& ds);
    void aposEscrever(db::RecordSet& ds);
    void aposPost(db::RecordSet& ds);
    void aposCancelar(db::RecordSet& ds);
    bool verificaModelo(db::RecordSet& ds);
    void gravaLote();
    void aposGravarObjetos();
    bool unidadePermitida();
    QString pasta() const;
    QVariant dePasta(const char* campo) const;
    bool parametro(const char* nome) const;

    ContextoPasta& m_tela;
    db::RecordSet m_obj;
    db::RecordSet m_objetos, m_decisoes, m_tribunais, m_psucesso, m_moedas, m_outrasPartes;
    QString m_pasta;
    bool m_bloquear = false;
    bool m_travado = false;
    QStringList m_selecao;
    // Remembered by the save before the row is written.
    struct Gravacao {
        bool inserindo = false;
        Currency provisaoAntiga;
        bool recalculaVinculos = false;
        double percentual = 0;
    } m_gravacao;
    struct Obrigatorio {
        bool ativo = false;
        QString pasta;
        int ident = 0;
    } m_obrigatorio;

    QWidget* m_painel = nullptr;
    PainelCausaPedir* m_causas = nullptr;
    PainelCamposObjeto* m_campos = nullptr;
    PainelClassificacaoObjeto* m_classificacao = nullptr;
    QVBoxLayout* m_areaCausa = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* BtnInserirObj = nullptr;
    QPushButton* BtnEditarObj = nullptr;
    QPushButton* BtnGravaObj = nullptr;
    QPushButton* BtnCancelarObj = nullptr;
    QPushButton* BtnApagarObj = nullptr;
    QPushButton* btnVinculaObjetos = nullptr;
    ui_common::ListaRestrita* DBLookupComboBox20 = nullptr; // object
    ui_common::ListaRestrita* DBLookupComboBox21 = nullptr; // decision
    ui_common::ListaRestrita* DBLookupComboBox57 = nullptr; // object type
    ui_common::ListaRestrita* cbxTribunalObj = nullptr;
    ui_common::ListaRestrita* cbxPSucessoObj = nullptr;
    ui_common::ListaRestrita* cbxMoedaObj = nullptr;
    ui_common::ListaRestrita* cbxOutraParteObj = nullptr;
    QComboBox* cbxParteObjeto = nullptr;
    QDateTimeEdit* edtDtRefValor = nullptr;
    QDateTimeEdit* edtDataObjeto = nullptr;
    QCheckBox* chkConfirmacao = nullptr;
    QPlainTextEdit* memDescricaoObj = nullptr;
    QList<QLineEdit*> m_valores;     // the locked amounts
    QLineEdit* edtCDA = nullptr;
    QLineEdit* edtPercentual = nullptr;
    QList<QPushButton*> m_limpaTravados;
    QList<QPushButton*> m_detalhes; // the value-detail buttons
    QLineEdit* edtValorCorrigidoObj = nullptr;
    QPushButton* SpeedButton68 = nullptr;
    QRadioButton* rbValor = nullptr;
    QRadioButton* rbPercentual = nullptr;
    std::unique_ptr<ColunasConsultaObjetos> m_colunas;
    std::unique_ptr<ConfigGradeValores> m_config;
};

} // namespace lavrix::folders
