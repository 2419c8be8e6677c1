#include "registries/smallcodes/tform_tipoc.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "platform/dataset/fieldlink.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configTipoc()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Tipoc");
    c.titulo = QStringLiteral("Tipo de Contato (CRM)");
    c.tabela = QStringLiteral("Rirod_Tipo_Contato");
    c.chave = {QStringLiteral("Id")};
    c.campoCodigo = QStringLiteral("Descricao");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Tipos de Contato");
    c.selecao = QStringLiteral("SELECT Id, Descricao, Percentual, Tipo, Status, "
                               "CASE WHEN Status = 1 THEN 'Ativo' ELSE 'Inativo' END AS Status_Ext FROM Rirod_Tipo_Contato");
    c.ordemPadrao = QStringLiteral("Descricao");
    c.procedimentoTroca = QStringLiteral("SP_Rirod_Troca_TipoContato");
    c.altGAvanca = true;
    return c;
}
} // namespace

TForm_Tipoc::TForm_Tipoc(QWidget* parent) : ClassicRegistryWindow(configTipoc(), parent)
{
    pesquisaTexto(QStringLiteral("edtPesqDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), Busca::Contem);
    pesquisaStatus(QStringLiteral("cbxPesqStatus"), QStringLiteral("Status"), QStringLiteral("Status"));
    cbxPesqTipo = new QComboBox;
    cbxPesqTipo->setObjectName(QStringLiteral("cbxPesqTipo"));
    cbxPesqTipo->addItems({QStringLiteral("Todos"), QStringLiteral("Contato"), QStringLiteral("Proposta"), QStringLiteral("Cobrança")});
    const int linha = layoutPesquisa->rowCount();
    layoutPesquisa->addWidget(new QLabel(QStringLiteral("Tipo de Contato")), linha, 0);
    layoutPesquisa->addWidget(cbxPesqTipo, linha, 1);

    campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 0, 1, 30);
    cbxTipo = new QComboBox(tsDados);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    for (const QString& t : {QStringLiteral("Contato"), QStringLiteral("Proposta"), QStringLiteral("Cobrança")}) cbxTipo->addItem(t, t);
    db::bindComboBox(cbxTipo, qry, QStringLiteral("Tipo"));
    dados->addWidget(new QLabel(QStringLiteral("Tipo"), tsDados), 1, 0);
    dados->addWidget(cbxTipo, 1, 1);
    lblPercentual = new QLabel(QStringLiteral("Percentual"), tsDados);
    edtPercentual = new QLineEdit(tsDados);
    edtPercentual->setObjectName(QStringLiteral("edtPercentual"));
    db::bindEdit(edtPercentual, qry, QStringLiteral("Percentual"));
    dados->addWidget(lblPercentual, 2, 0);
    dados->addWidget(edtPercentual, 2, 1);
    campoMarca(QStringLiteral("chkStatus"), QStringLiteral("Ativo"), QStringLiteral("Status"), 3, 0);
    connect(cbxTipo, &QComboBox::currentTextChanged, this, [this] { mostraPercentual(); });
    connect(qry, &db::RecordSet::currentChanged, this, [this] { mostraPercentual(); });

    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 220);
    coluna(QStringLiteral("Percentual"), QStringLiteral("Percentual"), 80);
    coluna(QStringLiteral("Tipo"), QStringLiteral("Tipo Contato"), 100);
    coluna(QStringLiteral("Status_Ext"), QStringLiteral("Status"), 70);
    inicia();
    mostraPercentual();
}

db::SqlCondition TForm_Tipoc::condicaoExtra() const
{
    if (!cbxPesqTipo || cbxPesqTipo->currentIndex() <= 0) return {};
    return db::SqlCondition::equals(QStringLiteral("Tipo"), cbxPesqTipo->currentText());
}

void TForm_Tipoc::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Status"), 1); }

void TForm_Tipoc::estadoMudou()
{
    ClassicRegistryWindow::estadoMudou();
    mostraPercentual();
}

void TForm_Tipoc::mostraPercentual()
{
    if (!cbxTipo) return;
    const bool proposta = cbxTipo->currentText() == QLatin1String("Proposta") && cbxTipo->currentIndex() >= 0
                          && (qry->isEditing() || qry->value(QStringLiteral("Tipo")).toString() == QLatin1String("Proposta"));
    lblPercentual->setVisible(proposta);
    edtPercentual->setVisible(proposta);
}

bool TForm_Tipoc::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::CodigosRegistroApagar)); }

void TForm_Tipoc::imprime()
{
    listagem(QStringLiteral("Listagem de Tipos de Contato"), QStringLiteral("Relatório Tipo de Contato"),
             {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 120, false, {}}});
}

} // namespace lavrix::registries
