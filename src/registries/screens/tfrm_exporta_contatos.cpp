#include "registries/screens/tfrm_exporta_contatos.h"

#include "core/session.h"
#include "core/routines/contadores.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/contatosvcard.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/pickers/filtrosentrada.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

QVariantList variantes(const QList<qint64>& ids)
{
    QVariantList v;
    for (qint64 i : ids) v << i;
    return v;
}

} // namespace

TFrm_Exporta_Contatos::TFrm_Exporta_Contatos(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Frm_Exporta_Contatos"));
    setWindowTitle(s("Exportar Lista de Contatos de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 520);
    qryContatos = new db::RecordSet(this);
    qryContatos->setDatabase(core::database());
    qryContatos->setReadOnly(true);

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(s("Cliente"), this);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaximumWidth(160);
    rotulo->setBuddy(edtCliente);
    SBCliente = new QToolButton(this);
    SBCliente->setObjectName(s("SBCliente"));
    SBCliente->setText(s("..."));
    SBCliente->setToolTip(s("Pesquisar Clientes"));
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(s("lblNomeCliente"));
    topo->addWidget(rotulo);
    topo->addWidget(edtCliente);
    topo->addWidget(SBCliente);
    topo->addWidget(lblNomeCliente, 1);
    raiz->addLayout(topo);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    btnExportar = criaBotao(this, s("btnExportar"), s("&Exportar"));
    btnApagar = criaBotao(this, s("btnApagar"), s("&Apagar"));
    btnLimpar = criaBotao(this, s("btnLimpar"), s("&Limpar"));
    btnSair = criaBotao(this, s("btnSair"), s("&Sair"));
    for (QPushButton* b : {btnExportar, btnApagar, btnLimpar}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(s("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(s("Quantidade de Contatos"), StatusBar1));
    lblQuantidade = new QLabel(s("0"), StatusBar1);
    lblQuantidade->setObjectName(s("lblQuantidade"));
    StatusBar1->addWidget(lblQuantidade);
    raiz->addWidget(StatusBar1);

    ui::conecta(SBCliente, &QToolButton::clicked, this, [this] { SBClienteClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { edtClienteExit(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrm_Exporta_Contatos::edtClienteExit()
{
    const QString cliente = edtCliente->text().trimmed();
    lblNomeCliente->setText(cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 0));
}

void TFrm_Exporta_Contatos::SBClienteClick()
{
    const QString cliente = edtCliente->text().trimmed();
    if (cliente.isEmpty()) {
        ui_common::PedidoSeletor pedido;
        pedido.operacao = s("IniciaCliContato");
        pedido.multiplo = true;
        const std::optional<QString> escolha = ui_common::escolheCodigos(pedido);
        if (!escolha || escolha->trimmed().isEmpty()) return;
        for (const QString& parte : escolha->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 id = QString(parte).remove(QLatin1Char('\'')).trimmed().toLongLong(&ok);
            if (ok && !m_contatos.contains(id)) m_contatos << id;
        }
    } else {
        if (!m_clientes.contains(cliente)) m_clientes << cliente;
        edtClienteExit();
    }
    recarrega();
}

void TFrm_Exporta_Contatos::recarrega()
{
    qryContatos->close();
    if (m_contatos.isEmpty() && m_clientes.isEmpty()) {
        lblQuantidade->setText(s("0"));
        return;
    }
    QVariantList clientes;
    for (const QString& c : m_clientes) clientes << c;
    db::SqlCondition onde = (m_contatos.isEmpty() ? db::SqlCondition() : db::SqlCondition::in(s("K.I_Cod"), variantes(m_contatos)))
                            || (clientes.isEmpty() ? db::SqlCondition() : db::SqlCondition::in(s("K.Cliente"), clientes));
    if (!m_removidos.isEmpty()) onde &= db::SqlCondition::in(s("K.I_Cod"), variantes(m_removidos)).negated();
    // Contacts of clients outside the user's profile rule never reach the list.
    onde &= ui_common::entrada::regraCliente(s("C.Codigo"));
    qryContatos->clearParams();
    qryContatos->setSql(s("SELECT C.Codigo, C.Nome, K.Nome AS Contato, K.E_mail, K.Fone1, K.Fone2, K.Fax, K.I_Cod "
                          "FROM Rirod_Contato_Cli K INNER JOIN Rirod_CliFor C ON C.Codigo = K.Cliente WHERE ")
                        + onde.text() + s(" ORDER BY C.Nome, K.Nome"));
    const db::Params p = onde.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qryContatos->setParam(it.key(), it.value());
    qryContatos->open();
    const struct {
        const char* campo;
        const char* titulo;
    } titulos[] = {{"Codigo", "Cliente"}, {"Nome", "Nome"},     {"Contato", "Contato"}, {"E_mail", "E-mail"},
                   {"Fone1", "Fone 1"},   {"Fone2", "Fone 2"}, {"Fax", "Fax"}};
    for (const auto& t : titulos) qryContatos->fieldByName(s(t.campo)).setDisplayLabel(s(t.titulo));
    if (!DBGrid1->model()) {
        db::bindView(DBGrid1, qryContatos,
                     {s("Codigo"), s("Nome"), s("Contato"), s("E_mail"), s("Fone1"), s("Fone2"), s("Fax")});
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
        DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 8);
        const int larguras[] = {80, 190, 160, 190, 110, 110};
        for (int c = 0; c < 6; ++c) DBGrid1->setColumnWidth(c, larguras[c]);
    }
    lblQuantidade->setText(QString::number(qryContatos->recordCount()));
}

void TFrm_Exporta_Contatos::btnLimparClick()
{
    qryContatos->close();
    edtCliente->clear();
    lblNomeCliente->clear();
    m_contatos.clear();
    m_clientes.clear();
    m_removidos.clear();
    lblQuantidade->setText(s("0"));
}

void TFrm_Exporta_Contatos::btnApagarClick()
{
    if (!qryContatos->isActive() || qryContatos->isEmpty()) {
        ui::warning(s("Não existe registros para serem apagados!"));
        return;
    }
    const qint64 id = qryContatos->value(s("I_Cod")).toLongLong();
    if (!m_removidos.contains(id)) m_removidos << id;
    recarrega();
}

void TFrm_Exporta_Contatos::btnExportarClick()
{
    if (!qryContatos->isActive()) {
        ui::warning(s("Selecione um cliente para exportar!"));
        return;
    }
    if (qryContatos->isEmpty()) {
        ui::warning(s("Não existem registros para serem exportados!"));
        return;
    }
    QList<ContatoExportado> contatos;
    for (int r = 0; r < qryContatos->recordCount(); ++r) {
        const QString email = qryContatos->valueAt(r, s("E_mail")).toString().trimmed();
        if (email.isEmpty()) continue;
        contatos << ContatoExportado{qryContatos->valueAt(r, s("Contato")).toString(), email,
                                     qryContatos->valueAt(r, s("Fone1")).toString().trimmed(),
                                     qryContatos->valueAt(r, s("Fone2")).toString().trimmed(),
                                     qryContatos->valueAt(r, s("Fax")).toString().trimmed()};
    }
    const QString caminho = ui::prompts().saveFile(s("Exportar Lista de Contatos de Clientes"), s("Contatos.vcf"),
                                                   s("Contatos vCard (*.vcf)"));
    if (caminho.isEmpty()) return;
    QSaveFile arquivo(caminho);
    const QByteArray texto = vcards(contatos).toUtf8();
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size() || !arquivo.commit()) {
        ui::error(s("Não foi possível gravar o arquivo de contatos ") + caminho + s(": ") + arquivo.errorString());
        return;
    }
    ui::information(s("Contatos exportados com sucesso!\rForam exportados: ") + QString::number(contatos.size())
                    + s(" contatos"));
}

} // namespace lavrix::registries
