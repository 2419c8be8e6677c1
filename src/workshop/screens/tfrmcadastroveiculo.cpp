/*
 * Searches and edits the vehicles of the workshop on top of the base registry screen. The
 * constructor declares the fields and builds the search and data tabs from a single reading of the
 * model list. A search turns the filled fields into conditions with named parameters. Saving also
 * looks at the open budget screen: if a budget is being written without a plate, the user may pass
 * the saved vehicle's plate to it, after which this window closes.
 */
#include "workshop/screens/tfrmcadastroveiculo.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/seletores.h"
#include "workshop/data/oficinadados.h"
#include "workshop/screens/cadastrocodigonome.h"
#include "workshop/screens/tfrmcadastroorcamento.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace lavrix::workshop {

using registries::Edita;
using registries::Formulario;

namespace {

// Becomes null by itself when the window is destroyed, which lets the budget screen test whether a
// vehicle registry still exists.
QPointer<TfrmCadastroVeiculo> g_veiculoAberto;

// A line edit with its picker button on one form row.
QPushButton* botaoAoLado(QWidget* aba, QLineEdit* edit, const char* nome, const QString& rotulo)
{
    auto* linha = new QWidget(aba);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    // Takes the edit over from the tab, so that it sits in the row beside its button. The button
    // is returned unconnected, for the caller to wire up.
    edit->setParent(linha);
    l->addWidget(edit, 1);
    auto* b = new QPushButton(QStringLiteral("..."), linha);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedWidth(30);
    l->addWidget(b);
    Formulario(aba)->addRow(rotulo, linha);
    return b;
}

// Makes an edit without a form row; botaoAoLado places it afterwards.
QLineEdit* editSolto(QWidget* aba, const char* nome)
{
    auto* e = new QLineEdit(aba);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

TfrmCadastroVeiculo::TfrmCadastroVeiculo(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroVeiculo"));
    g_veiculoAberto = this;
    Titulo = QStringLiteral("Cadastro de Veículos");
    Tabela = QStringLiteral("rirod_veiculo");
    Chave = {QStringLiteral("placa")};
    registries::DefineAcessos(*this, core::access::CadastroOficina);
    registries::DefineCampos(*qryPadrao, {{"nome_cliente", db::ColumnType::Text, 100, "Cliente"},
                                          {"placa", db::ColumnType::Text, 10, "Placa", true},
                                          {"codigo_modelo", db::ColumnType::Integer, 0, "Modelo", true, false, false},
                                          {"nome_modelo", db::ColumnType::Text, 40, "Modelo"},
                                          {"ano", db::ColumnType::Integer, 0, "Ano"},
                                          {"cor", db::ColumnType::Text, 30, "Cor"},
                                          {"chassis", db::ColumnType::Text, 100, "Chassis"},
                                          {"cliente", db::ColumnType::Text, 20, "Cliente", true, false, false}});
    // A vehicle stores the codes of its client and model; both names are for display and stay out
    // of the saves.
    for (const char* c : {"nome_cliente", "nome_modelo"}) qryPadrao->fieldByName(QString::fromLatin1(c)).setInUpdate(false);
    // A new vehicle starts on the list's first model, as the list shows it.
    qryPadrao->onNewRecord = [this](db::RecordSet& ds) {
        // The list is built further down, which is fine because this runs only when a record is
        // added. If there are no models, the code stays unset.
        if (cbModelo->count() > 0) ds.setValue(QStringLiteral("codigo_modelo"), cbModelo->itemData(0));
    };

    // The search's model list is the data tab's list: the models by name.
    db::Database db = core::database();
    const QList<CodigoNome> modelos = LeLista(db, ListaOficina::Modelos);
    edtPesqPlaca = Edita(*this, tbsPesquisa, "edtPesqPlaca", QStringLiteral("Placa:"));
    cbPesqModelo = new QComboBox(tbsPesquisa);
    cbPesqModelo->setObjectName(QStringLiteral("cbPesqModelo"));
    // A choice without valid data in this list means no particular model, and btnProcuraClick then
    // adds no model condition.
    PreencheLista(cbPesqModelo, modelos, true);
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Modelo:"), cbPesqModelo);
    edtPesqAno = Edita(*this, tbsPesquisa, "edtPesqAno", QStringLiteral("Ano:"));
    edtPesqCor = Edita(*this, tbsPesquisa, "edtPesqCor", QStringLiteral("Cor:"));
    edtPesqChassis = Edita(*this, tbsPesquisa, "edtPesqChassis", QStringLiteral("Chassis:"));
    edtPesqCliente = editSolto(tbsPesquisa, "edtPesqCliente");
    btnClientePesquisa = botaoAoLado(tbsPesquisa, edtPesqCliente, "btnClientePesquisa", QStringLiteral("Cliente:"));
    registries::FechaPesquisa(*this);

    edtPlaca = Edita(*this, tbsDados, "edtPlaca", QStringLiteral("Placa:"), "placa");
    cbModelo = new QComboBox(tbsDados);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    PreencheLista(cbModelo, modelos, false);
    db::bindComboBox(cbModelo, qryPadrao, QStringLiteral("codigo_modelo"));
    Formulario(tbsDados)->addRow(QStringLiteral("Modelo:"), cbModelo);
    edtAno = Edita(*this, tbsDados, "edtAno", QStringLiteral("Ano:"), "ano");
    edtCor = Edita(*this, tbsDados, "edtCor", QStringLiteral("Cor:"), "cor");
    edtChassis = Edita(*this, tbsDados, "edtChassis", QStringLiteral("Chassis:"), "chassis");
    edtCliente = editSolto(tbsDados, "edtCliente");
    // The edit holds the client's code, which is what the vehicle stores; SpeedButton1 picks it
    // from a list.
    db::bindEdit(edtCliente, qryPadrao, QStringLiteral("cliente"));
    SpeedButton1 = botaoAoLado(tbsDados, edtCliente, "SpeedButton1", QStringLiteral("Cliente:"));

    ui::conecta(btnClientePesquisa, &QPushButton::clicked, this, [this] { btnClientePesquisaClick(); });
    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    // No row meets this condition, so the screen opens without loading the vehicles until a search
    // replaces the SQL.
    qryPadrao->setSql(SqlVeiculos() + QStringLiteral(" AND 1 = 0"));
    FormCreate();
}

TfrmCadastroVeiculo::~TfrmCadastroVeiculo() = default;

TfrmCadastroVeiculo* TfrmCadastroVeiculo::aberta() { return g_veiculoAberto.data(); }

void TfrmCadastroVeiculo::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    // Drops the conditions of the previous search before new ones are added.
    qryPadrao->setSql(SqlVeiculos());
    int n = 0;
    // Adds one condition per filled field and gives each a parameter name of its own. With plate
    // blank, year "2010" and colour "azul", the year gets veic1 and the colour veic2, since a
    // blank field returns before n grows.
    const auto contem = [&](const QString& coluna, QLineEdit* e) {
        const QString t = e->text().trimmed();
        if (t.isEmpty()) return;
        const QString p = QStringLiteral("veic%1").arg(++n);
        // The cast lets a number be searched as text, so "201" finds the years 2010 to 2019. Both
        // sides pass through fold, so they are compared in the same form. The typed text travels
        // as a parameter, but the column name becomes part of the SQL, so contem must be given
        // fixed names only.
        filtra(QStringLiteral("AND fold(CAST(v.%1 AS VARCHAR(100))) LIKE fold(:%2)").arg(coluna, p), p,
               QLatin1Char('%') + t + QLatin1Char('%'));
    };
    contem(QStringLiteral("placa"), edtPesqPlaca);
    contem(QStringLiteral("ano"), edtPesqAno);
    contem(QStringLiteral("cor"), edtPesqCor);
    contem(QStringLiteral("chassis"), edtPesqChassis);
    contem(QStringLiteral("cliente"), edtPesqCliente);
    if (cbPesqModelo->currentData().isValid()) filtraIgual(QStringLiteral("codigo_modelo"), cbPesqModelo->currentData());
    // Added after the last condition, because nothing may be filtered behind ORDER BY.
    qryPadrao->setSql(qryPadrao->sql() + QStringLiteral("\nORDER BY v.placa"));
    abrePesquisa();
}

void TfrmCadastroVeiculo::btnGravarClick()
{
    // Noted before the save: a budget being written without a plate.
    TfrmCadastroOrcamento* orcamento = TfrmCadastroOrcamento::aberta();
    // Taken before the save because a successful save ends the editing, and isEditing would then
    // be false.
    const bool oferece = orcamento && orcamento->esperaPlaca() && qryPadrao->isEditing();
    // Noted now as well, so the question and the budget get the plate that was being written.
    const QString placa = qryPadrao->isEditing() ? qryPadrao->value(QStringLiteral("placa")).toString().trimmed() : QString();
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("placa"));
    TfrmCadastroPadrao::btnGravarClick();
    // Still editing means that the save did not go through, so there is no vehicle to offer.
    if (qryPadrao->isEditing()) return;
    // Asks for the budget screen afresh, since the pointer taken before the save may no longer be
    // valid.
    if (!oferece || !TfrmCadastroOrcamento::aberta()) return;
    if (ui::confirm(QStringLiteral("Deseja utilizar o veículo ") + placa + QStringLiteral(" no Orçamento em aberto?"))) {
        // The plate goes into the budget being written, and the registry closes.
        TfrmCadastroOrcamento::aberta()->usaPlaca(placa);
        // Reached only on a yes; otherwise the registry stays open on the saved vehicle.
        close();
    }
}

void TfrmCadastroVeiculo::btnClientePesquisaClick()
{
    // Fills the search field alone and leaves the record set untouched.
    edtPesqCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtPesqCliente->text()));
}

void TfrmCadastroVeiculo::SpeedButton1Click()
{
    // Without a vehicle being written there is no field to receive the client, so the picker does
    // not open.
    if (!qryPadrao->isEditing()) return;
    const QString codigo = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text());
    // Goes through the record set, so the code is part of the pending record and is saved with it.
    qryPadrao->setValue(QStringLiteral("cliente"), codigo);
}

} // namespace lavrix::workshop
