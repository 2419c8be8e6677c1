/*
 * Builds and runs the workshop's small registry screens, which share a code, a name and a search.
 * The base class holds the common search, numbering and saving, and the derived constructors
 * supply title, table and SQL. Construction defines the dataset's fields, creates the controls,
 * sets a query that returns no rows and ends with FormCreate. Each search rebuilds the SQL from
 * m_sql, with filtraMais as the place for a screen's own conditions.
 */
#include "workshop/screens/cadastrocodigonome.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/acesso.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace lavrix::workshop {

using registries::Edita;
using registries::Formulario;

// The sql must end inside an open WHERE clause, because the screens append " AND ..." directly to
// it.
CadastroCodigoNome::CadastroCodigoNome(QWidget* parent, const QString& titulo, const QString& tabela, const QString& sql)
    : TfrmCadastroPadraoCx(parent), m_sql(sql)
{
    Titulo = titulo;
    Tabela = tabela;
    Chave = {QStringLiteral("codigo")};
    registries::DefineAcessos(*this, core::access::CadastroOficina);
}

CadastroCodigoNome::~CadastroCodigoNome() = default;

// Creates the code's row first, so that insertRow(1) places the numbering control right beneath
// it. A derived screen adds its other data fields after this call.
void CadastroCodigoNome::montaCodigoNome()
{
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<registries::Numerador>(*this, tbsDados, QStringLiteral("codigo"));
    Formulario(tbsDados)->insertRow(1, QString(), numerador->suporte());
}

void CadastroCodigoNome::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    // Starts again from the base SQL, otherwise the conditions and the ORDER BY of the previous
    // search would remain.
    qryPadrao->setSql(m_sql);
    if (!edtPesqCodigo->text().trimmed().isEmpty()) {
        // A code that is not a number finds nothing.
        qint64 codigo = 0;
        registries::NumeroDigitado(edtPesqCodigo->text(), codigo);
        filtraIgual(QStringLiteral("codigo"), codigo);
    }
    if (!edtPesqNome->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("nome"), edtPesqNome->text().trimmed());
    // The extra conditions have to come before the ORDER BY, which must close the statement.
    filtraMais();
    qryPadrao->setSql(qryPadrao->sql() + QStringLiteral("\nORDER BY nome"));
    abrePesquisa();
}

// Saves through numerador instead of the base class's handler, after setting codigo as the key for
// the save. It needs numerador, so montaCodigoNome must have run.
void CadastroCodigoNome::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("codigo"));
    numerador->grava();
}

void CadastroCodigoNome::btnOkClick()
{
    // A pending edit is saved first, provided the user has the OK access; the base class's
    // handling follows in either case.
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

void CadastroCodigoNome::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    // numerador is null until montaCodigoNome creates it, so a state change arriving earlier is
    // passed to the base class alone.
    if (numerador) numerador->habilita();
}

// Replaces the combo's content. The empty entry carries an invalid QVariant, which is how
// filtraMais tells "no maker chosen" from a real code.
void PreencheLista(QComboBox* combo, const QList<CodigoNome>& itens, bool comVazio)
{
    combo->clear();
    if (comVazio) combo->addItem(QString(), QVariant());
    for (const CodigoNome& i : itens) combo->addItem(i.nome, i.codigo);
}

namespace {

void camposCodigoNome(db::RecordSet& rs)
{
    registries::DefineCampos(rs, {{"codigo", db::ColumnType::Integer, 0, "Código", true},
                                  {"nome", db::ColumnType::Text, 40, "Nome", true}});
}

} // namespace

// The fields are defined before the controls that are linked to them by name, and FormCreate comes
// last, when both exist.
void CadastroCodigoNome::montaSimples()
{
    camposCodigoNome(*qryPadrao);
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    registries::FechaPesquisa(*this);
    montaCodigoNome();
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "nome");
    // The false condition gives the query its columns but no rows, so the screen opens empty until
    // the user searches.
    qryPadrao->setSql(m_sql + QStringLiteral(" AND 1 = 0"));
    FormCreate();
}

TfrmCadastroVeiculoMontadora::TfrmCadastroVeiculoMontadora(QWidget* parent)
    : CadastroCodigoNome(parent, QStringLiteral("Cadastro de Montadoras"), QStringLiteral("rirod_veiculo_montadora"),
                         SqlMontadoras())
{
    setObjectName(QStringLiteral("frmCadastroVeiculoMontadora"));
    montaSimples();
}

TfrmCadastroTipoServico::TfrmCadastroTipoServico(QWidget* parent)
    : CadastroCodigoNome(parent, QStringLiteral("Cadastro de Tipos de Serviço"),
                         QStringLiteral("rirod_veiculo_tipo_servico"), SqlTiposServico())
{
    setObjectName(QStringLiteral("frmCadastroTipoServico"));
    montaSimples();
}

// Does the work of montaSimples by hand, because the maker needs its own fields and combos placed
// between the common ones. A change to the common sequence has to be repeated here.
TfrmCadastroVeiculoModelo::TfrmCadastroVeiculoModelo(QWidget* parent)
    : CadastroCodigoNome(parent, QStringLiteral("Cadastro de Modelos de Veículos"),
                         QStringLiteral("rirod_veiculo_modelo"), SqlModelos())
{
    setObjectName(QStringLiteral("frmCadastroVeiculoModelo"));
    camposCodigoNome(*qryPadrao);
    registries::DefineCampos(*qryPadrao, {{"codigo_montadora", db::ColumnType::Integer, 0, "Montadora", true, false, false},
                                          {"nome_montadora", db::ColumnType::Text, 40, "Montadora"}});
    // The maker's name is for display and is left out of updates; the model stores
    // codigo_montadora.
    qryPadrao->fieldByName(QStringLiteral("nome_montadora")).setInUpdate(false);
    db::Database db = core::database();
    // Read once and used for both combos, so a maker registered while this screen is open is not
    // listed until the screen is built again.
    const QList<CodigoNome> montadoras = LeLista(db, ListaOficina::Montadoras);
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    cbPesqMontadora = new QComboBox(tbsPesquisa);
    cbPesqMontadora->setObjectName(QStringLiteral("cbPesqMontadora"));
    PreencheLista(cbPesqMontadora, montadoras, true);
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Montadora:"), cbPesqMontadora);
    registries::FechaPesquisa(*this);
    montaCodigoNome();
    cbMontadora = new QComboBox(tbsDados);
    cbMontadora->setObjectName(QStringLiteral("cbMontadora"));
    // No empty entry here, unlike the search combo, because a model must have a maker.
    PreencheLista(cbMontadora, montadoras, false);
    db::bindComboBox(cbMontadora, qryPadrao, QStringLiteral("codigo_montadora"));
    Formulario(tbsDados)->addRow(QStringLiteral("Montadora:"), cbMontadora);
    // A new model starts on the list's first maker, as the list shows it.
    qryPadrao->onNewRecord = [this](db::RecordSet& ds) {
        // With no makers registered the list is empty and the field stays unset.
        if (cbMontadora->count() > 0) ds.setValue(QStringLiteral("codigo_montadora"), cbMontadora->itemData(0));
    };
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "nome");
    qryPadrao->setSql(SqlModelos() + QStringLiteral(" AND 1 = 0"));
    FormCreate();
}

// Called by btnProcuraClick between the name condition and the ORDER BY. The empty first entry
// adds no condition, so models of every maker are found.
void TfrmCadastroVeiculoModelo::filtraMais()
{
    if (cbPesqMontadora->currentData().isValid())
        filtraIgual(QStringLiteral("codigo_montadora"), cbPesqMontadora->currentData());
}

} // namespace lavrix::workshop
