/*
 * Maintains the rows of rirod_contrato_instrumento on a search page and a data page, on top of the
 * base form. The constructor describes table, key, fields and query, then ends with FormCreate. A
 * search narrows that query by the typed conditions before opening it. Saving by the save button
 * or by OK goes through numerador, which is bound to the key codigo.
 */
#include "contracts/screens/tfrmcadastroinstrumento.h"

#include "core/access/accesscodes.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/prompt.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/acesso.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::contracts {

using registries::Edita;
using registries::Formulario;

TfrmCadastroInstrumento::TfrmCadastroInstrumento(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroInstrumento"));
    Titulo = QStringLiteral("Cadastro de Instrumentos");
    Tabela = QStringLiteral("rirod_contrato_instrumento");
    Chave = {QStringLiteral("codigo")};
    registries::DefineAcessos(*this, core::access::CodigosInstrumento);
    registries::DefineCampos(*qryPadrao, {{"codigo", db::ColumnType::Integer, 0, "Código", true},
                                          {"descricao", db::ColumnType::Text, 100, "Descrição", true},
                                          {"dias_previsao", db::ColumnType::Integer, 0, "Prazo", true}});
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    registries::FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<registries::Numerador>(*this, tbsDados, QStringLiteral("codigo"));
    Formulario(tbsDados)->addRow(QString(), numerador->suporte());
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Nome:"), "descricao");
    edtDias = Edita(*this, tbsDados, "edtDias", QStringLiteral("Prazo (dias úteis):"), "dias_previsao");
    qryPadrao->setSql(QStringLiteral("SELECT codigo, descricao, dias_previsao FROM rirod_contrato_instrumento"));
    tbsConfiguracoes->hide();
    FormCreate();
}

// Defined here because unique_ptr needs the complete Numerador to delete it, and the class
// declaration has only a forward declaration.
TfrmCadastroInstrumento::~TfrmCadastroInstrumento() = default;

void TfrmCadastroInstrumento::btnProcuraClick()
{
    const QString codigo = edtPesqCodigo->text().trimmed();
    qint64 numero = 0;
    // Tested before the base search starts, so a code that isn't a number ends here with the focus
    // back in its field. An empty code passes and adds no condition.
    if (!codigo.isEmpty() && !registries::NumeroDigitado(codigo, numero)) {
        ui::information(QStringLiteral("O código deve ser numérico."));
        edtPesqCodigo->setFocus();
        return;
    }
    TfrmCadastroPadrao::btnProcuraClick();
    registries::Seleciona(*this, QStringLiteral("codigo, descricao, dias_previsao"));
    if (!codigo.isEmpty()) filtraIgual(QStringLiteral("codigo"), numero);
    const QString nome = edtPesqNome->text().trimmed();
    // Matches anywhere in the name: "adit" becomes "%adit%". Both sides are folded alike, and
    // ESCAPE names the backslash as the pattern's escape character.
    if (!nome.isEmpty())
        filtra(QStringLiteral("AND fold(descricao) LIKE fold(:nome) ESCAPE '\\'"), QStringLiteral("nome"),
               QLatin1Char('%') + db::escapeLike(nome) + QLatin1Char('%'));
    abrePesquisa();
}

void TfrmCadastroInstrumento::btnGravarClick() { numerador->grava(); }

void TfrmCadastroInstrumento::btnOkClick()
{
    // A pending edit is saved before the base handler runs. Without the AcessoOk right the save is
    // skipped, but the base handler still runs.
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) numerador->grava();
    TfrmCadastroPadrao::btnOkClick();
}

void TfrmCadastroInstrumento::dsPadraoStateChange()
{
    TfrmCadastroPadrao::dsPadraoStateChange();
    // numerador is null until the constructor creates it, so an earlier state change must pass it
    // by.
    if (numerador) numerador->habilita();
}

} // namespace lavrix::contracts
