#include "folders_quick/labour/tfrm_cadastro_trabalhista.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "shell/main/tmain_form.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

namespace {

const QString kSelect = QStringLiteral(
    "SELECT T.id, T.codigo, T.codigo_categoria, T.descricao, C.descricao AS Categoria "
    "FROM Rirod_Trabalhista_Cadastro T INNER JOIN Rirod_Trabalhista_Categoria C ON C.id = T.codigo_categoria "
    "WHERE 1 = 1");
const QString kCategorias = QStringLiteral("SELECT id, descricao FROM Rirod_Trabalhista_Categoria ORDER BY descricao");

QLineEdit* edita(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

db::RecordSet* categorias(QObject* pai, const char* nome)
{
    auto* rs = new db::RecordSet(core::database(), kCategorias, pai);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    return rs;
}

} // namespace

TFrm_Cadastro_Trabalhista::TFrm_Cadastro_Trabalhista(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Trabalhista"));
    Tabela = QStringLiteral("Rirod_Trabalhista_Cadastro");
    Titulo = QStringLiteral("Cadastro Trabalhista");
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk =
        QString::fromLatin1(core::access::CadastroTrabalhista);

    qryCategoria = categorias(this, "qryCategoria");
    qryPesqCategoria = categorias(this, "qryPesqCategoria");

    qryPadrao->setSql(kSelect + QStringLiteral(" AND 1 = 0"));
    qryPadrao->addField(QStringLiteral("id"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Id")).setAutoIncrement();
    qryPadrao->addField(QStringLiteral("codigo"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código")).setRequired();
    qryPadrao->addField(QStringLiteral("codigo_categoria"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Categoria"))
        .setRequired()
        .setVisible(false);
    qryPadrao->addField(QStringLiteral("descricao"), db::ColumnType::Text, 200)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setRequired();
    qryPadrao->addField(QStringLiteral("Categoria"), db::ColumnType::Text)
        .setDisplayLabel(QStringLiteral("Categoria"))
        .setReadOnly(true)
        .setInUpdate(false);

    auto* pesquisa = new QFormLayout(tbsPesquisa);
    edtPesqCodigo = edita(tbsPesquisa, "edtPesqCodigo");
    edtPesqDescricao = edita(tbsPesquisa, "edtPesqDescricao");
    cbPesqCategoria = new QComboBox(tbsPesquisa);
    cbPesqCategoria->setObjectName(QStringLiteral("cbPesqCategoria"));
    pesquisa->addRow(QStringLiteral("Código"), edtPesqCodigo);
    pesquisa->addRow(QStringLiteral("Descrição"), edtPesqDescricao);
    pesquisa->addRow(QStringLiteral("Categoria"), cbPesqCategoria);
    pesquisa->addRow(btnProcura);

    auto* dados = new QFormLayout(tbsDados);
    edtCodigo = edita(tbsDados, "edtCodigo");
    edtCodigo->setMaxLength(50);
    edtDescricao = edita(tbsDados, "edtDescricao");
    edtDescricao->setMaxLength(200);
    cbCategoria = new QComboBox(tbsDados);
    cbCategoria->setObjectName(QStringLiteral("cbCategoria"));
    SB_Cat_Categoria = new QPushButton(QStringLiteral("Cadastrar Categoria"), tbsDados);
    SB_Cat_Categoria->setObjectName(QStringLiteral("SB_Cat_Categoria"));
    db::bindEdit(edtCodigo, qryPadrao, QStringLiteral("codigo"));
    db::bindEdit(edtDescricao, qryPadrao, QStringLiteral("descricao"));
    db::bindLookupCombo(cbCategoria, qryPadrao, QStringLiteral("codigo_categoria"), qryCategoria, QStringLiteral("id"),
                        QStringLiteral("descricao"));
    for (QWidget* w : {static_cast<QWidget*>(edtCodigo), static_cast<QWidget*>(edtDescricao), static_cast<QWidget*>(cbCategoria)})
        ui_common::pintaControle(w, ui_common::corObrigatoria());
    auto* linhaCategoria = new QWidget(tbsDados);
    auto* lc = new QHBoxLayout(linhaCategoria);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(cbCategoria, 1);
    lc->addWidget(SB_Cat_Categoria);
    dados->addRow(QStringLiteral("Código"), edtCodigo);
    dados->addRow(QStringLiteral("Descrição"), edtDescricao);
    dados->addRow(QStringLiteral("Categoria"), linhaCategoria);
    ui::conecta(SB_Cat_Categoria, &QPushButton::clicked, this, [this] { SB_Cat_CategoriaClick(); });

    qryCategoria->open();
    qryPesqCategoria->open();
    cbPesqCategoria->addItem(QString(), QVariant());
    for (int r = 0; r < qryPesqCategoria->recordCount(); ++r)
        cbPesqCategoria->addItem(qryPesqCategoria->valueAt(r, QStringLiteral("descricao")).toString(),
                                 qryPesqCategoria->valueAt(r, QStringLiteral("id")));
    FormCreate();
}

void TFrm_Cadastro_Trabalhista::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    qryPadrao->setSql(kSelect);
    if (!edtPesqCodigo->text().trimmed().isEmpty())
        filtra(QStringLiteral("AND T.codigo = :pcodigo"), QStringLiteral("pcodigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtra(QStringLiteral("AND fold(T.descricao) LIKE fold(:pdescricao)"), QStringLiteral("pdescricao"),
               QLatin1Char('%') + edtPesqDescricao->text().trimmed() + QLatin1Char('%'));
    if (cbPesqCategoria->currentData().isValid())
        filtra(QStringLiteral("AND T.codigo_categoria = :pcategoria"), QStringLiteral("pcategoria"),
               cbPesqCategoria->currentData());
    abrePesquisa();
}

void TFrm_Cadastro_Trabalhista::btnInserirClick()
{
    qryCategoria->refresh();
    TfrmCadastroPadraoCx::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(QStringLiteral("codigo"), core::ProximoID(QStringLiteral("id"), Tabela));
    edtDescricao->setFocus();
}

void TFrm_Cadastro_Trabalhista::SB_Cat_CategoriaClick()
{
    const QString chave = QStringLiteral("TFrm_Cadastro_Trabalhista_Categoria");
    if (auto* m = shell::TMain_Form::instancia()) {
        m->filhas->abreFilha(chave, nullptr, [] { return new TFrm_Cadastro_Trabalhista_Categoria; });
        return;
    }
    (new TFrm_Cadastro_Trabalhista_Categoria(this))->show();
}

} // namespace lavrix::folders_quick
