#include "shell/config/tfrm_config_comunicadoprocestr.h"

#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/config/comunicadoprocestr.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <algorithm>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

QPushButton* botaoComunicadoprocestr(QWidget* pai, const QString& nome, const char* legenda)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(nome);
    return b;
}

// Every write is the automatic-mail administrator's: the address can send
// case events anywhere and the rules create deadlines for any lawyer.
void exigeAcesso()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ComunicadoProcEstr), true)) throw ui::Abort();
}

QString valorTela(const Currency& c) { return c.toBr(2); }

Currency valorDigitado(const QString& texto)
{
    if (auto c = Currency::parseBr(texto.trimmed())) return *c;
    if (auto c = Currency::parse(texto.trimmed())) return *c;
    return Currency();
}

void larguraLista(QComboBox* cb)
{
    int largura = cb->width();
    for (int i = 0; i < cb->count(); ++i)
        largura = std::max(largura, cb->fontMetrics().horizontalAdvance(cb->itemText(i)) + 40);
    cb->view()->setMinimumWidth(largura);
}

// Selects the item whose remembered code equals the one given (none when
// no item does).
void posiciona(QComboBox* cb, const QVariant& codigo)
{
    cb->setCurrentIndex(codigo.isNull() || codigo.toString().isEmpty() ? -1 : cb->findData(codigo));
}

} // namespace

TFrm_Config_ComunicadoProcEstr::TFrm_Config_ComunicadoProcEstr(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Config_ComunicadoProcEstr"));
    setWindowTitle(s("Configuração de comunicado Processo Estratégico"));
    resize(820, 560);

    qryPrazos = new db::RecordSet(this);
    qryPrazos->setObjectName(s("qryPrazos"));
    qryPrazos->setDatabase(core::database());
    qryPrazos->setSql(sqlRegrasPrazo());
    qryPrazos->setReadOnly(true);
    qryPrazos->addField(s("id"), db::ColumnType::Integer).setDisplayLabel(s("id"));
    qryPrazos->addField(s("advogado"), db::ColumnType::Text).setDisplayLabel(s("Advogado"));
    qryPrazos->addField(s("movimentacao"), db::ColumnType::Text).setDisplayLabel(s("Movimentação"));
    qryPrazos->addField(s("dias"), db::ColumnType::Integer).setDisplayLabel(s("Dias"));
    qryPrazos->addField(s("tipo"), db::ColumnType::Integer).setVisible(false);
    qryPrazos->addCalculatedField(s("tipo_texto"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const int tipo = r.value(s("tipo")).isNull() ? -1 : r.value(s("tipo")).toInt();
        return tipo >= 0 && tipo < eventosComunicado().size() ? eventosComunicado().at(tipo) : QString();
    }).setDisplayLabel(s("Tipo"));

    auto* raiz = new QVBoxLayout(this);
    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(s("pgcPrincipal"));
    raiz->addWidget(pgcPrincipal, 1);

    // Condições
    auto* tsCondicoes = new QWidget(pgcPrincipal);
    tsCondicoes->setObjectName(s("tsCondicoes"));
    auto* lc = new QVBoxLayout(tsCondicoes);
    auto* valores = new QGridLayout;
    edtValorCausa = new QLineEdit(tsCondicoes);
    edtValorCausa->setObjectName(s("edtValorCausa"));
    edtValorArbitrado = new QLineEdit(tsCondicoes);
    edtValorArbitrado->setObjectName(s("edtValorArbitrado"));
    cmbPossibilidadePerda = new QComboBox(tsCondicoes);
    cmbPossibilidadePerda->setObjectName(s("cmbPossibilidadePerda"));
    auto* btnAjuda = botaoComunicadoprocestr(tsCondicoes, s("btnAjuda"), "Ajuda");
    auto* l1 = new QLabel(s("Valor da causa ( >= )"), tsCondicoes);
    l1->setBuddy(edtValorCausa);
    auto* l2 = new QLabel(s("Valor arbitrado ( >= )"), tsCondicoes);
    l2->setBuddy(edtValorArbitrado);
    auto* l3 = new QLabel(s("Possibilidade de Perda"), tsCondicoes);
    l3->setBuddy(cmbPossibilidadePerda);
    valores->addWidget(l1, 0, 0);
    valores->addWidget(edtValorCausa, 0, 1);
    valores->addWidget(l2, 0, 2);
    valores->addWidget(edtValorArbitrado, 0, 3);
    valores->addWidget(l3, 1, 0);
    valores->addWidget(cmbPossibilidadePerda, 1, 1);
    valores->addWidget(btnAjuda, 1, 3, Qt::AlignRight);
    valores->setColumnStretch(1, 1);
    valores->setColumnStretch(3, 1);
    lc->addLayout(valores);
    pgcListas = new QTabWidget(tsCondicoes);
    pgcListas->setObjectName(s("pgcListas"));
    for (const ListaComunicado& l : listasComunicado()) {
        const QString tipo = QLatin1String(l.tipo);
        auto* pagina = new QWidget(pgcListas);
        pagina->setObjectName(s("ts_") + tipo);
        auto* lp = new QVBoxLayout(pagina);
        auto* dica = new QLabel(s(l.dica), pagina);
        dica->setWordWrap(true);
        auto* lista = new QTreeWidget(pagina);
        lista->setObjectName(s("lst_") + tipo);
        lista->setRootIsDecorated(false);
        lista->setAlternatingRowColors(true);
        QStringList colunas = {s("Id"), s("Código")};
        if (tipo == QLatin1String("pasta")) colunas << s("Processo") << s("Cliente");
        else if (tipo == QLatin1String("advogado")) colunas << s("Nome");
        else if (tipo != QLatin1String("outraparte")) colunas << s("Descrição");
        if (tipo == QLatin1String("outraparte")) colunas = {s("Id"), s("Nome")};
        lista->setHeaderLabels(colunas);
        lista->setColumnWidth(0, 70);
        lista->setColumnWidth(1, 160);
        auto* botoes = new QHBoxLayout;
        auto* add = botaoComunicadoprocestr(pagina, s("btnAdicionar_") + tipo, "Adicionar");
        auto* exc = botaoComunicadoprocestr(pagina, s("btnExcluir_") + tipo, "Excluir");
        botoes->addWidget(add);
        botoes->addWidget(exc);
        botoes->addStretch(1);
        lp->addWidget(dica);
        lp->addWidget(lista, 1);
        lp->addLayout(botoes);
        pgcListas->addTab(pagina, s(l.aba));
        m_listas.insert(tipo, lista);
        m_adicionar.insert(tipo, add);
        m_excluir.insert(tipo, exc);
        ui::conecta(add, &QPushButton::clicked, this, [this, tipo] { adicionaRegistro(tipo); });
        ui::conecta(exc, &QPushButton::clicked, this, [this, tipo] { excluiRegistros(tipo); });
    }
    lc->addWidget(pgcListas, 1);
    pgcPrincipal->addTab(tsCondicoes, s("Condições"));

    // Configuração
    auto* tsConfig = new QWidget(pgcPrincipal);
    tsConfig->setObjectName(s("tsConfiguracao"));
    auto* lg = new QVBoxLayout(tsConfig);
    auto* form = new QFormLayout;
    edtEmail = new QLineEdit(tsConfig);
    edtEmail->setObjectName(s("edtEmail"));
    edtEmail->setMaxLength(999);
    cmbConfigEmail = new QComboBox(tsConfig);
    cmbConfigEmail->setObjectName(s("cmbConfigEmail"));
    form->addRow(s("E-Mail Comunicado"), edtEmail);
    form->addRow(s("Configuração E-mail"), cmbConfigEmail);
    lg->addLayout(form);
    auto* gbPrazo = new QGroupBox(s("Prazo "), tsConfig);
    gbPrazo->setObjectName(s("gbPrazo"));
    auto* lpz = new QVBoxLayout(gbPrazo);
    // The shared grid tools, with the user's saved layout.
    grdPrazos = new ui_common::Grid(gbPrazo);
    grdPrazos->setObjectName(s("grdPrazos"));
    ui_common::bindGrid(grdPrazos, qryPrazos,
                        {{s("id"), {}, 50}, {s("advogado"), {}, 200}, {s("movimentacao"), {}, 200}, {s("dias"), {}, 50},
                         {s("tipo_texto"), {}, 120}});
    grdPrazos->setStateProvider([this] { return qryPrazos->state(); });
    lpz->addWidget(grdPrazos, 1);
    pnlBotoesPrazo = new QWidget(gbPrazo);
    auto* lb = new QHBoxLayout(pnlBotoesPrazo);
    lb->setContentsMargins(0, 0, 0, 0);
    auto* btnAdicionarPrazo = botaoComunicadoprocestr(pnlBotoesPrazo, s("btnAdicionarPrazo"), "Adicionar");
    auto* btnExcluirPrazo = botaoComunicadoprocestr(pnlBotoesPrazo, s("btnExcluirPrazo"), "Excluir");
    lb->addWidget(btnAdicionarPrazo);
    lb->addWidget(btnExcluirPrazo);
    lb->addStretch(1);
    lpz->addWidget(pnlBotoesPrazo);
    pnlPrazo = new QGroupBox(gbPrazo);
    pnlPrazo->setObjectName(s("pnlPrazo"));
    auto* lpp = new QGridLayout(pnlPrazo);
    cmbTipo = new QComboBox(pnlPrazo);
    cmbTipo->setObjectName(s("cmbTipo"));
    cmbTipo->addItems(eventosComunicado());
    cmbMovimentacao = new QComboBox(pnlPrazo);
    cmbMovimentacao->setObjectName(s("cmbMovimentacao"));
    cmbResponsavel = new QComboBox(pnlPrazo);
    cmbResponsavel->setObjectName(s("cmbResponsavel"));
    edtDias = new QLineEdit(pnlPrazo);
    edtDias->setObjectName(s("edtDias"));
    edtDias->setMaxLength(5);
    auto rotulo = [&](int linha, int coluna, const char* texto, QWidget* campo) {
        auto* l = new QLabel(s(texto), pnlPrazo);
        l->setBuddy(campo);
        lpp->addWidget(l, linha, coluna);
        lpp->addWidget(campo, linha, coluna + 1);
    };
    rotulo(0, 0, "Tipo ", cmbTipo);
    rotulo(0, 2, "Movimentação", cmbMovimentacao);
    rotulo(1, 0, "Responsável", cmbResponsavel);
    rotulo(1, 2, "Dias úteis", edtDias);
    auto* btnSalvarPrazo = botaoComunicadoprocestr(pnlPrazo, s("btnSalvarPrazo"), "Salvar");
    auto* btnCancelarPrazo = botaoComunicadoprocestr(pnlPrazo, s("btnCancelarPrazo"), "Cancelar");
    auto* lbp = new QHBoxLayout;
    lbp->addWidget(btnSalvarPrazo);
    lbp->addWidget(btnCancelarPrazo);
    lbp->addStretch(1);
    lpp->addLayout(lbp, 2, 0, 1, 4);
    lpp->setColumnStretch(1, 1);
    lpp->setColumnStretch(3, 1);
    pnlPrazo->hide();
    lpz->addWidget(pnlPrazo);
    lg->addWidget(gbPrazo, 1);
    pgcPrincipal->addTab(tsConfig, s("Configuração"));

    auto* rodape = new QHBoxLayout;
    auto* btnSalvar = botaoComunicadoprocestr(this, s("btnSalvar"), "Salvar");
    rodape->addStretch(1);
    rodape->addWidget(btnSalvar);
    raiz->addLayout(rodape);

    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    ui::conecta(btnAjuda, &QPushButton::clicked, this, [this] { btnAjudaClick(); });
    ui::conecta(btnAdicionarPrazo, &QPushButton::clicked, this, [this] { btnAdicionarPrazoClick(); });
    ui::conecta(btnExcluirPrazo, &QPushButton::clicked, this, [this] { btnExcluirPrazoClick(); });
    ui::conecta(btnSalvarPrazo, &QPushButton::clicked, this, [this] { btnSalvarPrazoClick(); });
    ui::conecta(btnCancelarPrazo, &QPushButton::clicked, this, [this] { btnCancelarPrazoClick(); });

    ui_common::AplicaRegrasTela(this);
}

void TFrm_Config_ComunicadoProcEstr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    pgcListas->setCurrentIndex(0);
    pgcPrincipal->setCurrentIndex(0);
    ui::executa(this, [this] {
        ui_common::RestauraLayoutGrid(this, grdPrazos);
        CarregaConfiguracao();
        abrePrazos();
        for (QComboBox* cb : {cmbPossibilidadePerda, cmbConfigEmail, cmbTipo, cmbMovimentacao, cmbResponsavel})
            larguraLista(cb);
    });
}

void TFrm_Config_ComunicadoProcEstr::done(int r)
{
    ui::executa(this, [this] { ui_common::GravaLayoutGrid(this, grdPrazos); });
    QDialog::done(r);
}

void TFrm_Config_ComunicadoProcEstr::CarregaConfiguracao()
{
    db::Database db = core::database();
    auto enche = [&db](QComboBox* cb, const QString& sql) {
        cb->clear();
        db::Query q = db.select(sql);
        while (q.next()) cb->addItem(q.value(1).toString(), q.value(0));
        cb->setCurrentIndex(-1);
    };
    enche(cmbConfigEmail, s("SELECT codigo, nome FROM Rirod_EmailAutoConfig WHERE ativa_email_automatico = 1 ORDER BY nome"));
    enche(cmbPossibilidadePerda, s("SELECT Codigo, Codigo FROM Rirod_P_Sucesso ORDER BY Codigo"));
    enche(cmbMovimentacao,
          s("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Status IN ('A', 'Ativo') ORDER BY Descricao"));
    enche(cmbResponsavel, s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));

    const std::optional<ConfigComunicado> config = LeConfigComunicado(db);
    if (config) {
        edtValorCausa->setText(valorTela(config->valorCausa));
        edtValorArbitrado->setText(valorTela(config->valorArbitrario));
        edtEmail->setText(config->email);
        posiciona(cmbConfigEmail, config->configEmail > 0 ? QVariant(config->configEmail) : QVariant());
        posiciona(cmbPossibilidadePerda, config->possibilidadePerda);
    }
    for (const ListaComunicado& l : listasComunicado()) {
        const QString tipo = QLatin1String(l.tipo);
        preencheLista(tipo);
        const bool habilita = config.has_value() || !l.precisaConfiguracao;
        m_adicionar.value(tipo)->setEnabled(habilita);
        m_excluir.value(tipo)->setEnabled(habilita);
    }
}

void TFrm_Config_ComunicadoProcEstr::preencheLista(const QString& tipo)
{
    QTreeWidget* lista = m_listas.value(tipo);
    lista->clear();
    db::Database db = core::database();
    db::Query q = ListaRegistrosComunicado(db, tipo);
    while (q.next()) {
        QStringList colunas;
        for (int i = 0; i < lista->columnCount(); ++i) colunas << q.value(i).toString();
        auto* item = new QTreeWidgetItem(lista, colunas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::UserRole, q.value(0).toInt());
    }
}

void TFrm_Config_ComunicadoProcEstr::btnSalvarClick()
{
    exigeAcesso();
    ConfigComunicado c;
    c.valorCausa = valorDigitado(edtValorCausa->text());
    c.valorArbitrario = valorDigitado(edtValorArbitrado->text());
    c.email = edtEmail->text().trimmed();
    c.configEmail = cmbConfigEmail->currentIndex() >= 0 ? cmbConfigEmail->currentData().toInt() : 0;
    c.possibilidadePerda = cmbPossibilidadePerda->currentIndex() >= 0 ? cmbPossibilidadePerda->currentData().toString()
                                                                      : QString();
    db::Database db = core::database();
    GravaConfigComunicado(db, c);
    ui::information(s("Registro salvo com sucesso !"));
    CarregaConfiguracao();
}

void TFrm_Config_ComunicadoProcEstr::btnAjudaClick()
{
    ui::information(
        s("Valor da Causa  : O sistema irá monitorar todos os processos que o valor da causa for maior ou igual ao "
          "configurado.\rValor arbitrado : O sistema irá monitorar todos os processos que o valor arbitrado for maior "
          "ou igual ao configurado.\rOutra parte     : O sistema irá monitorar todas as pastas com a outra parte "
          "configurada. Obs : separada por \";\""));
}

void TFrm_Config_ComunicadoProcEstr::adicionaRegistro(const QString& tipo)
{
    exigeAcesso();
    const auto l = std::find_if(listasComunicado().cbegin(), listasComunicado().cend(),
                                [&tipo](const ListaComunicado& x) { return tipo == QLatin1String(x.tipo); });
    if (l == listasComunicado().cend()) return;
    QString codigo;
    if (QString::fromLatin1(l->operacao).isEmpty()) {
        const std::optional<QString> nome = ui::prompts().input(s("Nome"), s("Informe o nome da outra parte"), QString());
        codigo = nome.value_or(QString()).trimmed().toUpper();
    } else {
        ui_common::PedidoSeletor pedido;
        pedido.operacao = QLatin1String(l->operacao);
        codigo = ui_common::escolheCodigos(pedido).value_or(QString()).trimmed();
    }
    if (codigo.isEmpty()) return;
    db::Database db = core::database();
    AdicionaRegistroComunicado(db, tipo, codigo);
    preencheLista(tipo);
}

void TFrm_Config_ComunicadoProcEstr::excluiRegistros(const QString& tipo)
{
    exigeAcesso();
    if (!ui::confirm(s("Deseja realmente excluir o(s) registro(s) selecionado(s) ?"), s("Excluir"),
                     ui::PromptKind::Warning))
        return;
    QList<int> ids;
    QTreeWidget* lista = m_listas.value(tipo);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->checkState(0) == Qt::Checked) ids << lista->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    if (ids.isEmpty()) {
        ui::warning(s("Nenhum registro selecionado !"));
        return;
    }
    db::Database db = core::database();
    if (ExcluiRegistrosComunicado(db, tipo, ids) > 0) preencheLista(tipo);
}

void TFrm_Config_ComunicadoProcEstr::abrePrazos()
{
    qryPrazos->close();
    qryPrazos->open();
}

void TFrm_Config_ComunicadoProcEstr::limpaPainelPrazo()
{
    cmbTipo->setCurrentIndex(-1);
    cmbMovimentacao->setCurrentIndex(-1);
    cmbResponsavel->setCurrentIndex(-1);
    edtDias->setText(s("1"));
}

void TFrm_Config_ComunicadoProcEstr::btnAdicionarPrazoClick()
{
    exigeAcesso();
    limpaPainelPrazo();
    pnlBotoesPrazo->hide();
    pnlPrazo->show();
    cmbTipo->setFocus();
}

void TFrm_Config_ComunicadoProcEstr::btnSalvarPrazoClick()
{
    exigeAcesso();
    auto recusa = [](QWidget* campo, const char* texto) {
        ui::warning(s(texto));
        campo->setFocus();
    };
    if (cmbTipo->currentIndex() < 0) return recusa(cmbTipo, "Favor selecionar o tipo !");
    if (cmbMovimentacao->currentIndex() < 0) return recusa(cmbMovimentacao, "Favor selecionar a movimentação !");
    if (cmbResponsavel->currentIndex() < 0) return recusa(cmbResponsavel, "Favor selecionar o responsável !");
    const std::optional<int> dias = DiasComunicadoValidos(edtDias->text());
    if (!dias) return recusa(edtDias, "Dias inválido !");
    RegraPrazoComunicado r;
    r.tipo = cmbTipo->currentIndex();
    r.codMov = cmbMovimentacao->currentData().toString();
    r.dias = *dias;
    r.advogado = cmbResponsavel->currentData().toString();
    db::Database db = core::database();
    AdicionaRegraPrazo(db, r);
    ui::information(s("Registro salvo com sucesso !"));
    abrePrazos();
    pnlPrazo->hide();
    pnlBotoesPrazo->show();
    limpaPainelPrazo();
}

void TFrm_Config_ComunicadoProcEstr::btnCancelarPrazoClick()
{
    limpaPainelPrazo();
    pnlPrazo->hide();
    pnlBotoesPrazo->show();
}

void TFrm_Config_ComunicadoProcEstr::btnExcluirPrazoClick()
{
    exigeAcesso();
    if (!qryPrazos->isActive() || qryPrazos->isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro selecionado ?"), s("Excluir"), ui::PromptKind::Warning))
        return;
    db::Database db = core::database();
    ExcluiRegraPrazo(db, qryPrazos->value(s("id")).toInt());
    abrePrazos();
}

} // namespace lavrix::shell
