#include "folders_quick/labour/tfrm_cadastro_trabalhista.h"

#include "core/session.h"
#include "folders_quick/labour/cadastrotrabalhista.h"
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
    qryCategoria = categorias(this, "qryCategoria");
    qryPesqCategoria = categorias(this, "qryPesqCategoria");

    qryPadrao->setSql(kSelect + QStringLiteral(" AND 1 = 0"));
    const CamposCadastroTrabalhista c =
        MontaCadastroTrabalhista(*this, QStringLiteral("Rirod_Trabalhista_Cadastro"), QStringLiteral("Cadastro Trabalhista"));
    edtPesqCodigo = c.pesqCodigo;
    edtPesqDescricao = c.pesqDescricao;
    edtCodigo = c.codigo;
    edtDescricao = c.descricao;
    qryPadrao->addField(QStringLiteral("codigo_categoria"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Categoria"))
        .setRequired()
        .setVisible(false);
    qryPadrao->addField(QStringLiteral("Categoria"), db::ColumnType::Text)
        .setDisplayLabel(QStringLiteral("Categoria"))
        .setReadOnly(true)
        .setInUpdate(false);

    cbPesqCategoria = new QComboBox(tbsPesquisa);
    cbPesqCategoria->setObjectName(QStringLiteral("cbPesqCategoria"));
    c.pesquisa->addRow(QStringLiteral("Categoria"), cbPesqCategoria);
    c.pesquisa->addRow(btnProcura);

    cbCategoria = new QComboBox(tbsDados);
    cbCategoria->setObjectName(QStringLiteral("cbCategoria"));
    SB_Cat_Categoria = new QPushButton(QStringLiteral("Cadastrar Categoria"), tbsDados);
    SB_Cat_Categoria->setObjectName(QStringLiteral("SB_Cat_Categoria"));
    db::bindLookupCombo(cbCategoria, qryPadrao, QStringLiteral("codigo_categoria"), qryCategoria, QStringLiteral("id"),
                        QStringLiteral("descricao"));
    ui_common::pintaControle(cbCategoria, ui_common::corObrigatoria());
    auto* linhaCategoria = new QWidget(tbsDados);
    auto* lc = new QHBoxLayout(linhaCategoria);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(cbCategoria, 1);
    lc->addWidget(SB_Cat_Categoria);
    c.dados->addRow(QStringLiteral("Categoria"), linhaCategoria);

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
    PropoeCodigoTrabalhista(*this, edtDescricao);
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
