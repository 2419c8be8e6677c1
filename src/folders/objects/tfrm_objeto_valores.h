#pragma once
// "Valores do Objeto": the value entries of one object of a folder (rows of
// Rirod_Objetos_Valores), one per value kind: the principal corrected by an
// index from a date up to the object's end of correction, monthly interest,
// a fine with its own correction and interest, INSS and fee percentages, two
// free values and the results of the four installation-wide formulas.
//
// Tab "Detalhes": the entries in a grid and the panel that edits the focused
// one, with previews of the amounts while editing (the same calculation the
// recompute stores) and the end of correction of the object. Tab
// "Configuração" (only for users who pass ObjetoValorConfiguracao): the INSS
// and fee base columns and the four formulas, edited through a keystroke
// filter and parsed before anything is stored. The editing panel and the
// configuration tab are panels of their own; the statements are in data/.
#include "core/routines/formula.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
} // namespace lavrix::ui_common

namespace lavrix::folders {

class PainelConfiguracaoObjetoValores;
class PainelEdicaoObjetoValores;

class TFrm_Objeto_Valores : public QDialog {
    Q_OBJECT
public:
    // The entries of the object idObjetoMov (Id_ObjetoMov). campo: the value
    // kind whose detail button opened the dialog (a value column of
    // Rirod_ObjetosMov such as "ValorObj"), empty for every kind.
    // descricaoObjeto is shown above the entries.
    TFrm_Objeto_Valores(int idObjetoMov, const QString& descricaoObjeto, const QString& campo = {},
                        QWidget* parent = nullptr);
    ~TFrm_Objeto_Valores() override;

    // The opening of the objects grid's detail buttons: the dialog shown
    // modally and freed when closed. The caller refreshes its objects
    // afterwards.
    static void Abre(QWidget* parent, int idObjetoMov, const QString& descricaoObjeto, const QString& campo = {});
    // Stands in for Abre (tests of the callers); empty restores the dialog.
    using Abertura = std::function<void(QWidget* parent, int idObjetoMov, const QString& descricaoObjeto,
                                        const QString& campo)>;
    static void defineAbertura(Abertura abertura);

    int idObjetoMov() const { return m_idObjetoMov; }
    const QString& campo() const { return m_campo; }
    // The entries of the object (of the kind, when one was given).
    db::RecordSet& qryValores() { return m_valores; }

    // The opening: recompute, lists, configuration, entries, end date. Runs
    // when the dialog is first shown.
    void FormShow();

    // Tab "Detalhes".
    void btnInserirClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();
    // Saves (or clears) the end of correction of the object.
    void btnTerminoCorrecaoClick();

    // Tab "Configuração".
    // Inserts the column of the field combo's item into the active formula.
    void cbxCamposFormulaSelect(int indice);
    void btnLimparClick();
    void btnSalvarClick();
    // The formula being edited (1 to 4), 0 when none.
    int formulaAtiva() const;

    // The columns of an interest by month: its base, start date, monthly %,
    // amount and accumulated %.
    struct CamposJuros {
        const char* base;
        const char* data;
        const char* percMes;
        const char* valor;
        const char* perc;
    };

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    void montaDetalhes(QWidget* pagina);
    void montaListas();
    void criaCamposCalculados();
    QVariantHash linhaFormula(const db::RecordView& r) const;
    void conectaEventos();
    void AjustaValores(db::Database db);
    void leConfiguracao();
    void abreValores();
    void leTerminoCorrecao();
    void aoMudarEstado();
    void aoMudarMoeda();
    void aplicaSomenteLeitura();
    void aoMudarCampo(db::Field* f);
    void atualizaCalculados();

    // New entry and previews.
    void novoRegistro(db::RecordSet& ds);
    void copiaValorObjPrincipal(db::RecordSet& ds, const QString& pasta);
    void aposInserirOuEditar(db::RecordSet& ds);
    void aplicaJurosIndice();
    void recalculaTudo();
    void calculaPercMulta();
    void jurosPorPeriodos(const CamposJuros& c, bool percSobreArredondado);
    void percentuaisDosJuros(const CamposJuros& c);
    void calculaTotal();
    void valorDoCampo();
    QDate terminoCorrecao() const;
    double periodosJuros(const QVariant& inicio);
    DadosValorObjeto dadosEntrada();
    FonteIndices& fonteIndices();
    bool verificaGravacao();


    int m_idObjetoMov = 0;
    QString m_descricaoObjeto;
    QString m_campo;
    bool m_aberto = false;
    bool m_calculando = false;
    bool m_campoTravado = false;
    ConfigValoresObjeto m_config;
    FormulasObjeto m_formulas;
    AjustesCalculoObjeto m_ajustes;
    std::unique_ptr<FonteIndices> m_indices;

    db::RecordSet m_valores;
    db::RecordSet m_campos, m_moedas;

    QLabel* lblObjeto = nullptr;
    QTabWidget* pgcValores = nullptr;
    QWidget* tbsDetalhes = nullptr;
    PainelConfiguracaoObjetoValores* tbsConfiguracao = nullptr;
    ui_common::Grid* grdValores = nullptr;
    QWidget* pnlEdicao = nullptr;
    PainelEdicaoObjetoValores* m_edicao = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLineEdit* edtDtTerminoCorrecao = nullptr;
    QPushButton* btnTerminoCorrecao = nullptr;
};

} // namespace lavrix::folders
