#include "monitoring/screens/painelconfiguracaopluvo.h"

#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;
using namespace controles;

const char* const kSemHora = "  :  ";

// The caption of the password edits: whether a password is stored.
void mostraSenhaGravada(QLineEdit* e, const QString& gravada)
{
    e->clear();
    e->setPlaceholderText(gravada.isEmpty() ? QString() : s("(senha gravada; em branco mantém)"));
}

// An hour edit holding no digit is stored as the empty mask the robot reads.
QString horaOuVazia(const QLineEdit* e)
{
    const QString t = e->text();
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }) ? t : s(kSemHora);
}

QGroupBox* grupoContas(QWidget* pai, const char* titulo, QLineEdit* usuario, QLineEdit* senhaConta)
{
    auto* g = new QGroupBox(s(titulo), pai);
    auto* f = new QFormLayout(g);
    f->addRow(s("Usuário"), usuario);
    if (senhaConta) f->addRow(s("Senha"), senhaConta);
    return g;
}

} // namespace

PainelConfiguracaoPluvo::PainelConfiguracaoPluvo(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tb_Informacoes"));
    montaSnap();

    Le_email_adm = edicao(this, "Le_email_adm", 1000);
    auto* SB_Info_Vigilo = new QToolButton(this);
    SB_Info_Vigilo->setObjectName(s("SB_Info_Vigilo"));
    SB_Info_Vigilo->setText(s("?"));
    Chq_Resposavel_RecebeEmail = marca(this, "Chq_Resposavel_RecebeEmail", "Responsável da pasta recebe E-mail");
    Msk_data_filtro = edicao(this, "Msk_data_filtro", 10);
    Msk_data_filtro->setPlaceholderText(s("dd/mm/aaaa"));

    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel(s("E-mail Administrador"), this), 0, 0);
    topo->addWidget(Le_email_adm, 0, 1);
    topo->addWidget(SB_Info_Vigilo, 0, 2);
    topo->addWidget(Chq_Resposavel_RecebeEmail, 1, 1, Qt::AlignLeft);
    topo->addWidget(new QLabel(s("Filtrar andamentos a partir de:"), this), 2, 0);
    topo->addWidget(Msk_data_filtro, 2, 1);
    topo->setColumnStretch(1, 1);

    auto* envio = new QGroupBox(s("Envio de E-mail "), this);
    envio->setObjectName(s("Rgd_Email_Responsavel"));
    auto* le = new QHBoxLayout(envio);
    Rgd_Email_Responsavel = new QButtonGroup(this);
    const char* const opcoes[] = {"Não Agrupar", "Agrupar por Advogado", "Agrupar por Setor", "Agrupar por Cliente"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(s(opcoes[i]), envio);
        r->setObjectName(s("Rgd_Email_Responsavel_%1").arg(i));
        Rgd_Email_Responsavel->addButton(r, i);
        le->addWidget(r);
    }

    // The two server kinds: both sets are always loaded and saved.
    Cb_Servidor = combo(this, "Cb_Servidor");
    Cb_Servidor->addItems({s("Server Bot"), s("Server")});
    Le_usu_bot = edicao(this, "Le_usu_bot", 100);
    Le_sen_bot = senha(this, "Le_sen_bot");
    Le_usu_peca_bot = edicao(this, "Le_usu_peca_bot", 100);
    Le_sen_peca_bot = senha(this, "Le_sen_peca_bot");
    Le_usu_dist_bot = edicao(this, "Le_usu_dist_bot", 100);
    Le_sen_dist_bot = senha(this, "Le_sen_dist_bot");
    Le_usu_kurier_andamento = edicao(this, "Le_usu_kurier_andamento", 100);
    Le_sen_kurier_andamento = senha(this, "Le_sen_kurier_andamento");
    Le_usu_kurier_publicacoes = edicao(this, "Le_usu_kurier_publicacoes", 100);
    Le_usu_kurier_distribuicao = edicao(this, "Le_usu_kurier_distribuicao", 100);
    m_servidores = new QStackedWidget(this);
    auto* bot = new QWidget(m_servidores);
    bot->setObjectName(s("Pnl_ServerBot"));
    auto* lb = new QHBoxLayout(bot);
    lb->addWidget(grupoContas(bot, "Andamentos ", Le_usu_bot, Le_sen_bot));
    lb->addWidget(grupoContas(bot, "Peças", Le_usu_peca_bot, Le_sen_peca_bot));
    QGroupBox* dist = grupoContas(bot, "Distribuição", Le_usu_dist_bot, Le_sen_dist_bot);
    QPushButton* configurar = botao(dist, "Btn_Configurar_Distribuicao", "Configurar");
    static_cast<QFormLayout*>(dist->layout())->addRow(configurar);
    lb->addWidget(dist);
    auto* server = new QWidget(m_servidores);
    server->setObjectName(s("Pnl_Server"));
    auto* ls = new QHBoxLayout(server);
    ls->addWidget(grupoContas(server, "Andamentos ", Le_usu_kurier_andamento, Le_sen_kurier_andamento));
    ls->addWidget(grupoContas(server, "Publicações", Le_usu_kurier_publicacoes, nullptr));
    ls->addWidget(grupoContas(server, "Distribuição", Le_usu_kurier_distribuicao, nullptr));
    m_servidores->addWidget(bot);
    m_servidores->addWidget(server);
    auto* linhaServidor = new QHBoxLayout;
    linhaServidor->addWidget(new QLabel(s("Servidor : "), this));
    linhaServidor->addWidget(Cb_Servidor);
    linhaServidor->addStretch(1);

    auto* mostra = new QGroupBox(s("Apresentar no e-mail informativo "), this);
    auto* lm = new QGridLayout(mostra);
    const std::pair<const char*, const char*> caixas[] = {
        {"Chk_Mostra_Cliente", "Nome do cliente"},   {"Chk_Mostra_Setor", "Setor de custo"},
        {"Chk_Mostra_Advogado", "Nome do advogado"}, {"Chk_Mostra_OutraParte", "Outra parte"},
        {"Chk_Mostra_Tribunal", "Tribunal"},         {"Chk_Mostra_Instancia", "Instância"},
        {"Chk_Mostra_DescPasta", "Descrição da Pasta"}, {"Chk_Mostra_DescDistribuicao", "Descrição da Distribuição"},
    };
    for (int i = 0; i < 8; ++i) {
        m_mostra << marca(mostra, caixas[i].first, caixas[i].second);
        lm->addWidget(m_mostra.back(), i / 4, i % 4, Qt::AlignLeft);
    }

    auto* informativo = new QGroupBox(s("Enviar informativo"), this);
    auto* li = new QGridLayout(informativo);
    Msk_Hora1 = edicao(informativo, "Msk_Hora1", 5);
    Msk_Hora2 = edicao(informativo, "Msk_Hora2", 5);
    Msk_Hora3 = edicao(informativo, "Msk_Hora3", 5);
    for (QLineEdit* h : {Msk_Hora1, Msk_Hora2, Msk_Hora3}) {
        // Typed as digits into "hh:mm", as the robot stores it.
        h->setInputMask(s("99:99"));
        h->installEventFilter(this);
    }
    li->addWidget(Msk_Hora1, 0, 0);
    li->addWidget(Msk_Hora2, 0, 1);
    li->addWidget(Msk_Hora3, 0, 2);
    auto* aviso = new QLabel(s("Se nenhuma hora for preenchida, o Vigilo vai enviar um comunicado sempre que receber novas "
                               "movimentações."),
                             informativo);
    aviso->setWordWrap(true);
    li->addWidget(aviso, 1, 0, 1, 3);

    m_intimacoes = new QGroupBox(s("Intimações"), this);
    m_intimacoes->setObjectName(s("Gb_Intimacoes"));
    Le_usuario_ws_intimacoes = edicao(m_intimacoes, "Le_usuario_ws_intimacoes", 100);
    Le_senha_ws_intimacoes = senha(m_intimacoes, "Le_senha_ws_intimacoes");
    Le_host_ws_intimacoes = edicao(m_intimacoes, "Le_host_ws_intimacoes", 255);
    auto* lint = new QFormLayout(m_intimacoes);
    lint->addRow(s("Usuário"), Le_usuario_ws_intimacoes);
    lint->addRow(s("Senha"), Le_senha_ws_intimacoes);
    lint->addRow(s("Host"), Le_host_ws_intimacoes);
    m_intimacoes->setVisible(false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(envio);
    raiz->addLayout(linhaServidor);
    raiz->addWidget(m_servidores);
    raiz->addWidget(mostra);
    raiz->addWidget(informativo);
    raiz->addWidget(m_intimacoes);
    raiz->addStretch(1);

    ui::conecta(Cb_Servidor, &QComboBox::currentIndexChanged, this, [this](int i) { Cb_ServidorChange(i); });
    ui::conecta(configurar, &QPushButton::clicked, this, [this] { emit configurarDistribuicao(); });
    ui::conecta(SB_Info_Vigilo, &QToolButton::clicked, this, [this] { SB_Info_VigiloClick(); });
    carrega(std::nullopt);
}

void PainelConfiguracaoPluvo::montaSnap()
{
    m_snap = new QWidget(this);
    m_snap->setObjectName(s("Tb_Pluvo"));
    Le_Dir_PluvoRobot = edicao(m_snap, "Le_Dir_PluvoRobot", 255);
    Le_Dir_PluvoRobot_Servidor = edicao(m_snap, "Le_Dir_PluvoRobot_Servidor", 255);
    Le_webservice_Pluvo = edicao(m_snap, "Le_webservice_Pluvo", 255);
    Le_nome_exec_Pluvo = edicao(m_snap, "Le_nome_exec_Pluvo", 100);
    Le_timeout_Pluvo = edicao(m_snap, "Le_timeout_Pluvo", 2);
    Le_timeout_Pluvo->setValidator(new QIntValidator(0, 99, Le_timeout_Pluvo));
    Le_usuario_Pluvo = edicao(m_snap, "Le_usuario_Pluvo", 100);
    Le_senha_Pluvo = senha(m_snap, "Le_senha_Pluvo");
    QPushButton* SB_Seleciona = botao(m_snap, "SB_Seleciona", "...");
    auto* caminho = new QHBoxLayout;
    caminho->addWidget(Le_Dir_PluvoRobot, 1);
    caminho->addWidget(SB_Seleciona);
    auto* f = new QFormLayout(m_snap);
    f->addRow(s("Diretório do Robot.exe ( ESTAÇÃO )"), caminho);
    f->addRow(s("Diretório do Robot.exe ( SERVIDOR )"), Le_Dir_PluvoRobot_Servidor);
    f->addRow(s("Servidor Vigilo"), Le_webservice_Pluvo);
    f->addRow(s("Nome Executável ( robot.exe )"), Le_nome_exec_Pluvo);
    f->addRow(s("TimeOut"), Le_timeout_Pluvo);
    f->addRow(s("Usuário"), Le_usuario_Pluvo);
    f->addRow(s("Senha"), Le_senha_Pluvo);
    ui::conecta(SB_Seleciona, &QPushButton::clicked, this, [this] { SB_SelecionaClick(); });
    ui::conecta(Le_Dir_PluvoRobot, &QLineEdit::editingFinished, this, [this] { Le_Dir_PluvoRobotExit(); });
}

void PainelConfiguracaoPluvo::carrega(const std::optional<ConfiguracaoPluvo>& gravada)
{
    const ConfiguracaoPluvo c = gravada.value_or(ConfiguracaoPluvo{});
    Le_Dir_PluvoRobot->setText(c.diretorioPluvo);
    Le_Dir_PluvoRobot_Servidor->setText(c.diretorioPluvoServidor);
    Le_webservice_Pluvo->setText(c.servidorPluvo);
    Le_nome_exec_Pluvo->setText(c.nomeExecutavel);
    Le_timeout_Pluvo->setText(QString::number(c.timeOut));
    Le_usuario_Pluvo->setText(c.usuarioPluvo);
    Le_email_adm->setText(c.emailAdm);
    Chq_Resposavel_RecebeEmail->setChecked(c.responsavelEmail);
    QAbstractButton* grupo = Rgd_Email_Responsavel->button(c.emailAgrupado >= 0 && c.emailAgrupado <= 3 ? c.emailAgrupado : 0);
    grupo->setChecked(true);
    Msk_data_filtro->setText(c.dataFiltro.isValid() ? c.dataFiltro.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    Le_usu_kurier_andamento->setText(c.usuKurierAndamento);
    Le_usu_kurier_publicacoes->setText(c.usuKurierPublicacoes);
    Le_usu_kurier_distribuicao->setText(c.usuKurierDistribuicao);
    Le_usu_bot->setText(c.usuBot);
    Le_usu_peca_bot->setText(c.usuPecaBot);
    Le_usu_dist_bot->setText(c.usuDistBot);
    Le_usuario_ws_intimacoes->setText(c.usuarioWsIntimacoes);
    Le_host_ws_intimacoes->setText(c.hostWsIntimacoes);
    mostraSenhaGravada(Le_senha_Pluvo, c.senhaPluvo);
    mostraSenhaGravada(Le_sen_kurier_andamento, c.senKurierAndamento);
    mostraSenhaGravada(Le_sen_bot, c.senBot);
    mostraSenhaGravada(Le_sen_peca_bot, c.senPecaBot);
    mostraSenhaGravada(Le_sen_dist_bot, c.senDistBot);
    mostraSenhaGravada(Le_senha_ws_intimacoes, c.senhaWsIntimacoes);
    const bool mostra[] = {c.mostraCliente,   c.mostraSetor,     c.mostraAdvogado,  c.mostraOutraParte,
                           c.mostraTribunal,  c.mostraInstancia, c.mostraDescPasta, c.mostraDescDistribuicao};
    for (int i = 0; i < 8; ++i) m_mostra[i]->setChecked(mostra[i]);
    // An hour left empty shows an empty edit.
    Msk_Hora1->setText(c.horaInfo1.trimmed() == QLatin1String(":") ? QString() : c.horaInfo1);
    Msk_Hora2->setText(c.horaInfo2.trimmed() == QLatin1String(":") ? QString() : c.horaInfo2);
    Msk_Hora3->setText(c.horaInfo3.trimmed() == QLatin1String(":") ? QString() : c.horaInfo3);
    Cb_Servidor->setCurrentIndex(0);
    Cb_ServidorChange(0);
}

EntradaConfiguracao PainelConfiguracaoPluvo::entrada() const
{
    EntradaConfiguracao e;
    ConfiguracaoPluvo& c = e.valores;
    c.diretorioPluvo = Le_Dir_PluvoRobot->text();
    c.diretorioPluvoServidor = Le_Dir_PluvoRobot_Servidor->text();
    c.servidorPluvo = Le_webservice_Pluvo->text();
    c.nomeExecutavel = Le_nome_exec_Pluvo->text();
    c.usuarioPluvo = Le_usuario_Pluvo->text();
    c.senhaPluvo = Le_senha_Pluvo->text();
    c.emailAdm = Le_email_adm->text();
    c.responsavelEmail = Chq_Resposavel_RecebeEmail->isChecked();
    c.emailAgrupado = qMax(0, Rgd_Email_Responsavel->checkedId());
    c.usuKurierAndamento = Le_usu_kurier_andamento->text();
    c.senKurierAndamento = Le_sen_kurier_andamento->text();
    c.usuKurierPublicacoes = Le_usu_kurier_publicacoes->text();
    c.usuKurierDistribuicao = Le_usu_kurier_distribuicao->text();
    c.usuBot = Le_usu_bot->text();
    c.senBot = Le_sen_bot->text();
    c.usuPecaBot = Le_usu_peca_bot->text();
    c.senPecaBot = Le_sen_peca_bot->text();
    c.usuDistBot = Le_usu_dist_bot->text();
    c.senDistBot = Le_sen_dist_bot->text();
    bool* mostra[] = {&c.mostraCliente,   &c.mostraSetor,     &c.mostraAdvogado,  &c.mostraOutraParte,
                      &c.mostraTribunal,  &c.mostraInstancia, &c.mostraDescPasta, &c.mostraDescDistribuicao};
    for (int i = 0; i < 8; ++i) *mostra[i] = m_mostra[i]->isChecked();
    c.horaInfo1 = horaOuVazia(Msk_Hora1);
    c.horaInfo2 = horaOuVazia(Msk_Hora2);
    c.horaInfo3 = horaOuVazia(Msk_Hora3);
    c.usuarioWsIntimacoes = Le_usuario_ws_intimacoes->text();
    c.senhaWsIntimacoes = Le_senha_ws_intimacoes->text();
    c.hostWsIntimacoes = Le_host_ws_intimacoes->text();
    e.timeOut = Le_timeout_Pluvo->text();
    e.dataFiltro = Msk_data_filtro->text();
    return e;
}

void PainelConfiguracaoPluvo::defineHostIntimacoes(const QString& host) { Le_host_ws_intimacoes->setText(host); }

QLineEdit* PainelConfiguracaoPluvo::horaInvalida() const
{
    for (QLineEdit* hora : {Msk_Hora1, Msk_Hora2, Msk_Hora3})
        if (!HoraInformativoValida(hora->text())) return hora;
    return nullptr;
}

bool PainelConfiguracaoPluvo::eventFilter(QObject* watched, QEvent* event)
{
    // Msk_Hora1Exit to Msk_Hora3Exit: an hour with digits must be a time other than 00:00.
    // Leaving the edit for another control; not another window taking the focus.
    const auto* foco = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event) : nullptr;
    if (foco && foco->reason() != Qt::ActiveWindowFocusReason && foco->reason() != Qt::PopupFocusReason) {
        auto* hora = qobject_cast<QLineEdit*>(watched);
        if (hora && !HoraInformativoValida(hora->text())) {
            ui::executa(this, [hora] {
                ui::error(s("Hora inválida !"));
                hora->setFocus();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PainelConfiguracaoPluvo::Cb_ServidorChange(int indice) { m_servidores->setCurrentIndex(indice == 1 ? 1 : 0); }

void PainelConfiguracaoPluvo::SB_SelecionaClick()
{
    const QString arquivo = ui::prompts().openFile(s("Robot"), Le_Dir_PluvoRobot->text(), s("Executável (*.exe);;Todos (*)"));
    if (arquivo.isEmpty()) return;
    Le_Dir_PluvoRobot->setText(arquivo);
    Le_nome_exec_Pluvo->setText(QFileInfo(arquivo).fileName());
}

void PainelConfiguracaoPluvo::Le_Dir_PluvoRobotExit()
{
    if (Le_nome_exec_Pluvo->text().isEmpty() && !Le_Dir_PluvoRobot->text().isEmpty())
        Le_nome_exec_Pluvo->setText(QFileInfo(Le_Dir_PluvoRobot->text()).fileName());
}

void PainelConfiguracaoPluvo::SB_Info_VigiloClick()
{
    ui::information(s("Para enviar o e-mail para vários destinatários, informe  ';'  para separar os endereços de e-mail. \n"
                      "Exemplo: advogado@escritorio.com.br;secretaria@escritorio.com.br"));
}

} // namespace lavrix::monitoring
