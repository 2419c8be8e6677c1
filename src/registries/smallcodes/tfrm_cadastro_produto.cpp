#include "registries/smallcodes/tfrm_cadastro_produto.h"

#include "core/access/accesscodes.h"
#include "core/routines/texto.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

TFrm_Cadastro_Produto::TFrm_Cadastro_Produto(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Produto"));
    Tabela = QStringLiteral("Rirod_Produto");
    Chave = {QStringLiteral("id_produto")};
    DefineAcessos(*this, core::access::CodigosCadastro);
    qryCategorias = new db::RecordSet(this);
    qryCategorias->setObjectName(QStringLiteral("qryCategorias"));
    qryCategorias->setDatabase(core::database());
    qryCategorias->setSql(QStringLiteral("SELECT id_categoria, descricao FROM Rirod_Produto_Categoria ORDER BY descricao"));
    qryCategorias->open();
    DefineCampos(*qryPadrao, {{"id_produto", db::ColumnType::Integer, 0, "ID", false, true},
                              {"codigo_produto", db::ColumnType::Text, 50, "Código", true},
                              {"codigo_categoria", db::ColumnType::Integer, 0, "Categoria", true},
                              {"descricao", db::ColumnType::Text, 200, "Descrição", true}});
    qryPadrao->addCalculatedField(QStringLiteral("descricao_ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::IndentaPorNivel(r.value(QStringLiteral("codigo_produto")).toString(),
                                              r.value(QStringLiteral("descricao")).toString()));
    }).setDisplayLabel(QStringLiteral("Descrição"));
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "id_produto");
    edtId->setReadOnly(true);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código"), "codigo_produto");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "descricao");
    cbxCategoria = new QComboBox(tbsDados);
    cbxCategoria->setObjectName(QStringLiteral("cbxCategoria"));
    db::bindLookupCombo(cbxCategoria, qryPadrao, QStringLiteral("codigo_categoria"), qryCategorias,
                        QStringLiteral("id_categoria"), QStringLiteral("descricao"));
    Formulario(tbsDados)->addRow(QStringLiteral("Categoria"), cbxCategoria);

    // The products as a tree of their codes in place of the base grid.
    grid->hide();
    tlProdutos = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    tlProdutos->setObjectName(QStringLiteral("tlProdutos"));
    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(tlProdutos, QStringLiteral("codigo_produto"), ValueType::Text,
                                      QStringLiteral("Código do Produto"), 160, {}, 0);
    ui_common::AdicionaColunaTreeList(tlProdutos, QStringLiteral("descricao_ext"), ValueType::Text,
                                      QStringLiteral("Descrição"), 400, {}, 0);
    ui_common::bindCodeTree(tlProdutos, qryPadrao, QStringLiteral("codigo_produto"));
    static_cast<QVBoxLayout*>(layout())->addWidget(tlProdutos, 1);
    ui_common::ConfiguraTreeList(tlProdutos);
    qryPadrao->setSql(QStringLiteral("SELECT id_produto, codigo_produto, codigo_categoria, descricao FROM Rirod_Produto"));
    FormCreate();
}

TFrm_Cadastro_Produto::~TFrm_Cadastro_Produto() = default;

void TFrm_Cadastro_Produto::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("id_produto, codigo_produto, codigo_categoria, descricao"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraIgual(QStringLiteral("codigo_produto"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Produto::btnGravarClick()
{
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("id_produto"));
    TfrmCadastroPadraoCx::btnGravarClick();
    qryCategorias->close();
    qryCategorias->open();
}

} // namespace lavrix::registries
