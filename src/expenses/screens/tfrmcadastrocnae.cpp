/*
 * Builds a registry screen for the table rirod_cnae on top of the shared registry form. The
 * constructor gives the base class its table, key, access code, fields, edits and SQL, in that
 * order, and then calls FormCreate. Two handlers extend the base class: saving first tests the
 * code, and searching adds the filters typed in the search tab before the query opens.
 */
#include "expenses/screens/tfrmcadastrocnae.h"

#include "core/access/accesscodes.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::expenses {

using registries::Campo;
using registries::Edita;

namespace {
// Shared by the opening SQL and by the search. It names the same columns as the DefineCampos call
// below, so a new column has to go into both lists.
const QString kColunasCnae =
    QStringLiteral("Codigo_CNAE, Descricao, Codigo_Tributacao, Codigo_Tributacao2, Codigo_Tributacao3, Codigo_Tributacao4");
} // namespace

TFrmCadastroCNAE::TFrmCadastroCNAE(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("FrmCadastroCNAE"));
    setWindowTitle(QStringLiteral("Cadastro CNAE / CTISS"));
    Tabela = QStringLiteral("rirod_cnae");
    Chave = {QStringLiteral("Codigo_CNAE"), QStringLiteral("Descricao")};
    registries::DefineAcessos(*this, core::access::CadastroCNAE);
    registries::DefineCampos(*qryPadrao, {{"Codigo_CNAE", db::ColumnType::Text, 15, "Código CNAE", true},
                                          {"Descricao", db::ColumnType::Text, 255, "Descrição"},
                                          {"Codigo_Tributacao", db::ColumnType::Text, 50, "Código Tributação"},
                                          {"Codigo_Tributacao2", db::ColumnType::Text, 20, "Código Tributação 2", false, false, false},
                                          {"Codigo_Tributacao3", db::ColumnType::Text, 20, "Código Tributação 3", false, false, false},
                                          {"Codigo_Tributacao4", db::ColumnType::Text, 20, "Código Tributação 4", false, false, false}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição:"));
    registries::FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código CNAE"), "Codigo_CNAE");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição:"), "Descricao");
    edtTributacao = Edita(*this, tbsDados, "edtTributacao", QStringLiteral("Código Tributação Município ( CTISS )"),
                          "Codigo_Tributacao");
    edtTributacao2 = Edita(*this, tbsDados, "edtTributacao2", QStringLiteral("Código Tributação Município 2 ( CTISS ) "),
                           "Codigo_Tributacao2");
    edtTributacao3 = Edita(*this, tbsDados, "edtTributacao3", QStringLiteral("Código Tributação Município 3 ( CTISS )"),
                           "Codigo_Tributacao3");
    edtTributacao4 = Edita(*this, tbsDados, "edtTributacao4", QStringLiteral("Código Tributação Município 4 ( CTISS )"),
                           "Codigo_Tributacao4");
    // The page stays in the tab control with its index, and only its tab is out of sight.
    pgcPadrao->setTabVisible(pgcPadrao->indexOf(tbsConfiguracoes), false);
    qryPadrao->setSql(QStringLiteral("SELECT %1 FROM rirod_cnae").arg(kColunasCnae));
    // Runs last, when the query, its fields and the edits tied to them are in place.
    FormCreate();
}

TFrmCadastroCNAE::~TFrmCadastroCNAE() = default;

// An empty code is told by its own field, before the screen-wide check of
// the highlighted fields.
void TFrmCadastroCNAE::btnGravarClick()
{
    // Blanks alone count as empty. When the query is not being edited the test is skipped and the
    // base class handles the click alone.
    if (qryPadrao->isEditing() && edtCodigo->text().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo Código CNAE é obrigatório. Favor verificar."));
        edtCodigo->setFocus();
        // The exception leaves the handler before the base class call, so an edited row without a
        // code does not reach the save.
        throw ui::Abort();
    }
    TfrmCadastroPadraoCx::btnGravarClick();
}

void TFrmCadastroCNAE::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    registries::Seleciona(*this, kColunasCnae);
    // Exact matches of the typed text, as typed.
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraIgual(QStringLiteral("Codigo_CNAE"), edtPesqCodigo->text());
    if (!edtPesqDescricao->text().trimmed().isEmpty()) filtraIgual(QStringLiteral("Descricao"), edtPesqDescricao->text());
    // Opens the query once both filters are in place. With both search boxes blank, this method
    // adds no filter.
    abrePesquisa();
}

} // namespace lavrix::expenses
