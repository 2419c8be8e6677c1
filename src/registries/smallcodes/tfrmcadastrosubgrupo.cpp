#include "registries/smallcodes/tfrmcadastrosubgrupo.h"

#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::registries {

namespace {
db::RecordSet* lista(QObject* dono, const char* nome, const QString& sql)
{
    auto* rs = new db::RecordSet(dono);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setDatabase(core::database());
    rs->setSql(sql);
    rs->open();
    return rs;
}

QToolButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    return b;
}

QWidget* linha(QWidget* aba, QWidget* controle, QToolButton* b)
{
    auto* w = new QWidget(aba);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    controle->setParent(w);
    b->setParent(w);
    l->addWidget(controle, 1);
    l->addWidget(b);
    return w;
}
} // namespace

TfrmCadastroSubGrupo::TfrmCadastroSubGrupo(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroSubGrupo"));
    Titulo = QStringLiteral("Cadastro de Subgrupos de Clientes");
    Tabela = QStringLiteral("rirod_subgrupo_cliente");
    DefineAcessos(*this, core::access::GruposEconomicos);
    qryClientes = lista(this, "qryClientes",
                        QStringLiteral("SELECT codigo, nome FROM rirod_clifor WHERE COALESCE(tipocf, '') <> 'F' ORDER BY nome"));
    qryGrupos = lista(this, "qryGrupos", QStringLiteral("SELECT codigo, descricao FROM Rirod_GrupoCliente ORDER BY descricao"));
    DefineCampos(*qryPadrao, {{"id", db::ColumnType::Integer, 0, "ID", false, true, false},
                              {"cliente", db::ColumnType::Text, 14, "Código Cliente", false, false, false},
                              {"grupo", db::ColumnType::Text, 15, "Código Grupo", false, false, false}});
    qryPadrao->addLookupField(QStringLiteral("Cliente_Ext"), db::ColumnType::Text, QStringLiteral("cliente"),
                              [this](const QVariant& k) { return qryClientes->lookup(QStringLiteral("codigo"), {k}, QStringLiteral("nome")); })
        .setDisplayLabel(QStringLiteral("Cliente"));
    qryPadrao->addLookupField(QStringLiteral("Grupo_Ext"), db::ColumnType::Text, QStringLiteral("grupo"),
                              [this](const QVariant& k) { return qryGrupos->lookup(QStringLiteral("codigo"), {k}, QStringLiteral("descricao")); })
        .setDisplayLabel(QStringLiteral("Grupo"));

    auto* pesquisa = Formulario(tbsPesquisa);
    cbxPesqGrupo = new QComboBox(tbsPesquisa);
    cbxPesqGrupo->setObjectName(QStringLiteral("cbxPesqGrupo"));
    cbxPesqGrupo->addItem(QString(), QVariant());
    for (int i = 0; i < qryGrupos->recordCount(); ++i)
        cbxPesqGrupo->addItem(qryGrupos->valueAt(i, QStringLiteral("descricao")).toString(), qryGrupos->valueAt(i, QStringLiteral("codigo")));
    btnLimpaGrupo = botao(tbsPesquisa, "btnLimpaGrupo", QStringLiteral("X"));
    pesquisa->addRow(QStringLiteral("Grupo Econômico:"), linha(tbsPesquisa, cbxPesqGrupo, btnLimpaGrupo));
    edtPesqCliente = new QLineEdit(tbsPesquisa);
    edtPesqCliente->setObjectName(QStringLiteral("edtPesqCliente"));
    btnPesqCliente = botao(tbsPesquisa, "btnPesqCliente", QStringLiteral("..."));
    pesquisa->addRow(QStringLiteral("Cliente:"), linha(tbsPesquisa, edtPesqCliente, btnPesqCliente));
    FechaPesquisa(*this);

    auto* dados = Formulario(tbsDados);
    edtCliente = new QLineEdit(tbsDados);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    db::bindEdit(edtCliente, qryPadrao, QStringLiteral("cliente"));
    btnCliente = botao(tbsDados, "btnCliente", QStringLiteral("..."));
    dados->addRow(QStringLiteral("Cliente:"), linha(tbsDados, edtCliente, btnCliente));
    cbxGrupo = new QComboBox(tbsDados);
    cbxGrupo->setObjectName(QStringLiteral("cbxGrupo"));
    db::bindLookupCombo(cbxGrupo, qryPadrao, QStringLiteral("grupo"), qryGrupos, QStringLiteral("codigo"), QStringLiteral("descricao"));
    dados->addRow(QStringLiteral("Grupo Econômico:"), cbxGrupo);

    ui::conecta(btnLimpaGrupo, &QToolButton::clicked, this, [this] { cbxPesqGrupo->setCurrentIndex(0); });
    ui::conecta(btnPesqCliente, &QToolButton::clicked, this, [this] {
        const QString c = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtPesqCliente->text());
        if (!c.isEmpty()) edtPesqCliente->setText(c);
    });
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        if (!qryPadrao->isEditing()) return;
        const QString c = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text());
        if (!c.isEmpty()) qryPadrao->setValue(QStringLiteral("cliente"), c);
    });
    // The window opens with no rows.
    qryPadrao->setSql(QStringLiteral("SELECT id, cliente, grupo FROM rirod_subgrupo_cliente WHERE 1 = 0"));
    FormCreate();
}

TfrmCadastroSubGrupo::~TfrmCadastroSubGrupo() = default;

void TfrmCadastroSubGrupo::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id, cliente, grupo"));
    if (!cbxPesqGrupo->currentData().toString().isEmpty()) filtraIgual(QStringLiteral("grupo"), cbxPesqGrupo->currentData());
    if (!edtPesqCliente->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("cliente"), edtPesqCliente->text().trimmed());
    abrePesquisa();
}

} // namespace lavrix::registries
