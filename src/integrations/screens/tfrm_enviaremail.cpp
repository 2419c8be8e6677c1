#include "integrations/screens/tfrm_enviaremail.h"

#include "core/access/accesscodes.h"
#include "core/session.h"
#include "integrations/data/configemaildados.h"
#include "integrations/rules/regrasenviaremail.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/instalacao.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::integrations {

namespace {
QString sEnv(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}
} // namespace

TFrm_EnviarEmail::TFrm_EnviarEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrm_EnviarEmail"));
    setWindowTitle(sEnv("Enviar E-mail"));
    setModal(true);
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    m_abas = nomeado(new QTabWidget(this), "Pgc_Email");
    layout->addWidget(m_abas);
    auto* abaEnvio = nomeado(new QWidget(m_abas), "Tab_Envio");
    m_abaConfig = nomeado(new QWidget(m_abas), "Tab_Configuracao");
    m_abas->addTab(abaEnvio, sEnv("Envio"));
    m_abas->addTab(m_abaConfig, sEnv("Configuração"));
    montaEnvio(abaEnvio);
    montaConfiguracao(m_abaConfig);
    // The defaults of a new screen.
    const QString firma = shell::programa().perfil.RazaoSocial;
    Edt_Emitente->setText(firma);
    Le_nome_emitente->setText(firma);
    Le_porta->setText(QStringLiteral("0"));
    Mm_Mensa_Padrao->setPlainText(mensagemPadraoInicial());
    Mm_Mensagem_Boleto->setPlainText(mensagemBoletoInicial());
    TrataBotoes(false);
}

TFrm_EnviarEmail::~TFrm_EnviarEmail() = default;

void TFrm_EnviarEmail::montaEnvio(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    m_painelEnvio = nomeado(new QWidget(aba), "Pnl_Envio");
    v->addWidget(m_painelEnvio);
    auto* form = new QFormLayout(m_painelEnvio);
    form->setContentsMargins(0, 0, 0, 0);
    Edt_Emitente = nomeado(new QLineEdit(m_painelEnvio), "Edt_Emitente");
    Edt_Emitente->setReadOnly(true);
    form->addRow(sEnv("Emitente :"), Edt_Emitente);
    Edt_Destinatario = nomeado(new QLineEdit(m_painelEnvio), "Edt_Destinatario");
    form->addRow(sEnv("Destinatário :"), Edt_Destinatario);
    Edt_Assunto = nomeado(new QLineEdit(m_painelEnvio), "Edt_Assunto");
    form->addRow(sEnv("Assunto :"), Edt_Assunto);
    auto* linhaUnidade = new QHBoxLayout;
    Cb_Unidade_Email = nomeado(new QComboBox(m_painelEnvio), "Cb_Unidade_Email");
    SB_Limpar_Unidade_Envio = nomeado(new QToolButton(m_painelEnvio), "SB_Limpar_Unidade_Envio");
    SB_Limpar_Unidade_Envio->setText(sEnv("X"));
    SB_Limpar_Unidade_Envio->setToolTip(sEnv("Limpar a unidade"));
    Chq_ConfimacaoEmail = nomeado(new QCheckBox(sEnv("Confimação de E-mail"), m_painelEnvio), "Chq_ConfimacaoEmail");
    linhaUnidade->addWidget(Cb_Unidade_Email, 1);
    linhaUnidade->addWidget(SB_Limpar_Unidade_Envio);
    linhaUnidade->addSpacing(16);
    linhaUnidade->addWidget(Chq_ConfimacaoEmail);
    form->addRow(sEnv("Unidade :"), linhaUnidade);
    Mm_Mensagem = nomeado(new QPlainTextEdit(m_painelEnvio), "Mm_Mensagem");
    form->addRow(sEnv("Mensagem :"), Mm_Mensagem);
    auto* linhaAnexo = new QHBoxLayout;
    Lst_Anexo = nomeado(new QListWidget(m_painelEnvio), "Lst_Anexo");
    Lst_Anexo->setFixedHeight(96);
    auto* botoesAnexo = new QVBoxLayout;
    auto* SB_AddAnexo = nomeado(new QToolButton(m_painelEnvio), "SB_AddAnexo");
    SB_AddAnexo->setText(sEnv("+"));
    SB_AddAnexo->setToolTip(sEnv("Adicionar anexo"));
    auto* SB_remover_anexo = nomeado(new QToolButton(m_painelEnvio), "SB_remover_anexo");
    SB_remover_anexo->setText(sEnv("-"));
    SB_remover_anexo->setToolTip(sEnv("Remover anexo"));
    auto* SB_Abrir_Anexo = nomeado(new QToolButton(m_painelEnvio), "SB_Abrir_Anexo");
    SB_Abrir_Anexo->setText(sEnv("Abrir"));
    SB_Abrir_Anexo->setToolTip(sEnv("Abrir o anexo"));
    botoesAnexo->addWidget(SB_AddAnexo);
    botoesAnexo->addWidget(SB_remover_anexo);
    botoesAnexo->addWidget(SB_Abrir_Anexo);
    linhaAnexo->addWidget(Lst_Anexo, 1);
    linhaAnexo->addLayout(botoesAnexo);
    linhaAnexo->setAlignment(botoesAnexo, Qt::AlignTop);
    form->addRow(sEnv("Anexos :"), linhaAnexo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Enviar = nomeado(new QPushButton(sEnv("Enviar"), aba), "Btn_Enviar");
    Btn_Fechar = nomeado(new QPushButton(sEnv("Fechar"), aba), "Btn_Fechar");
    botoes->addWidget(Btn_Enviar);
    botoes->addWidget(Btn_Fechar);
    v->addLayout(botoes);

    ui::conecta(Btn_Enviar, &QPushButton::clicked, this, [this] { Btn_EnviarClick(); });
    ui::conecta(Btn_Fechar, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(SB_AddAnexo, &QToolButton::clicked, this, [this] { SB_AddAnexoClick(); });
    ui::conecta(SB_remover_anexo, &QToolButton::clicked, this, [this] { SB_remover_anexoClick(); });
    ui::conecta(SB_Abrir_Anexo, &QToolButton::clicked, this, [this] { SB_Abrir_AnexoClick(); });
    ui::conecta(Lst_Anexo, &QListWidget::itemDoubleClicked, this, [this] { SB_Abrir_AnexoClick(); });
    ui::conecta(Cb_Unidade_Email, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < m_codUnidades.size()) CarregarConfig({}, m_codUnidades.at(i), 0);
    });
    ui::conecta(SB_Limpar_Unidade_Envio, &QToolButton::clicked, this,
                [this] { CarregarConfig(core::session().userCode, {}, 0); });
}

void TFrm_EnviarEmail::inicia(const mail::PedidoEmail& pedido)
{
    m_pedido = pedido;
    m_emLote = pedido.automatico;
    Edt_Destinatario->setText(pedido.destinatario);
    Edt_Assunto->setText(pedido.assunto);
    Lst_Anexo->clear();
    m_anexos.clear();
    m_tipos.clear();
    for (int i = 0; i < pedido.anexos.size(); ++i)
        adicionaAnexo(pedido.anexos.at(i), QFileInfo(pedido.anexos.at(i)).fileName(), pedido.tiposAnexos.value(i));

    m_abas->setTabVisible(m_abas->indexOf(m_abaConfig), ui_common::acessoPermitido(core::access::ConfiguracaoEmail, false));
    CarregarConfig({}, pedido.unidade.isEmpty() ? core::session().unit : pedido.unidade, 0);
    ui_common::ConfiguraComponentes(this);
    const QString padrao = Mm_Mensa_Padrao->toPlainText();
    Mm_Mensagem->setPlainText(pedido.corpo.isEmpty() ? padrao : pedido.corpo + u'\n' + padrao);
    const bool recibo = pedido.modulo == QLatin1String("GerenciadorBoleto");
    Chq_ConfimacaoEmail->setVisible(recibo);
    Chq_ConfimacaoEmail->setChecked(recibo && pedido.confirmacao);
    if (!m_emLote) abreGrade();
}

bool TFrm_EnviarEmail::executa(const mail::PedidoEmail& pedido)
{
    inicia(pedido);
    if (!m_emLote) {
        exec();
        return m_enviado;
    }
    // Batch: never shown; the send runs at once and the wait ends with it,
    // whatever its outcome.
    ui::MostraMensagem(sEnv(" ==> ENVIANDO E-MAIL PARA ") + pedido.destinatario.toUpper() + sEnv(".......") + u'\n'
                       + pedido.assunto);
    Btn_EnviarClick();
    if (m_enviando) {
        QEventLoop espera;
        connect(this, &TFrm_EnviarEmail::envioTerminado, &espera, &QEventLoop::quit);
        while (m_enviando) espera.exec();
    }
    ui::EscondeMensagem();
    return m_enviado;
}

void TFrm_EnviarEmail::reject()
{
    if (m_enviando) return; // closing waits for the send
    QDialog::reject();
}

void TFrm_EnviarEmail::adicionaAnexo(const QString& caminho, const QString& rotulo, const QString& tipo)
{
    m_anexos << caminho;
    m_tipos << tipo;
    Lst_Anexo->addItem(rotulo);
}

void TFrm_EnviarEmail::CarregarConfig(const QString& usuario, const QString& unidade, int codigo)
{
    db::Database& db = core::database();
    const bool p7 = ui_common::acessoPermitido(core::access::EmailOutroUsuario, false);
    const QList<ItemLista> usuarios = usuariosEmail(db);
    const QList<ItemLista> unidades = unidadesEmail(db);
    const QSignalBlocker b1(Cb_usuario), b2(Cb_Unidade), b3(Cb_Unidade_Email);
    Cb_usuario->clear();
    m_codUsuarios = {QStringLiteral("-1")};
    Cb_usuario->addItem(sEnv("Todos"));
    for (const ItemLista& u : usuarios) {
        m_codUsuarios << u.codigo;
        Cb_usuario->addItem(u.nome);
    }
    Cb_Unidade->clear();
    Cb_Unidade_Email->clear();
    m_codUnidades.clear();
    for (const ItemLista& u : unidades) {
        m_codUnidades << u.codigo;
        Cb_Unidade->addItem(u.nome);
        Cb_Unidade_Email->addItem(u.nome);
    }
    Cb_usuario->setCurrentIndex(-1);
    Cb_Unidade->setCurrentIndex(-1);
    Cb_usuario->setEnabled(p7);

    QString user = usuario;
    QString unit = unidade;
    std::optional<mail::EmailConfig> row;
    if (codigo > 0) {
        row = mail::leConfigEmail(db, codigo);
        if (row) {
            user = row->usuarioLavrix.isEmpty() ? QStringLiteral("-1") : row->usuarioLavrix;
            unit = row->unidade;
        }
    } else {
        const QString usu = usuario == QLatin1String("-1") ? QString()
                            : usuario.isEmpty()            ? core::session().userCode
                                                           : usuario;
        row = mail::buscaConfigEmail(db, usu, unidade);
        Le_email->clear();
    }
    m_carregada = row;
    if (!row && usuario.isEmpty() && codigo <= 0) return;
    if (row) preencheCampos(*row);
    selecionaUnidade(unit, row ? row->unidade : QString());
    selecionaUsuario(user.isEmpty() ? core::session().userCode : user);
    Cb_usuario->setEnabled(p7);
    Cb_Unidade_Email->setCurrentIndex(Cb_Unidade->currentIndex());
    Cb_Unidade_Email->setEnabled(Cb_Unidade->isEnabled());
}

void TFrm_EnviarEmail::preencheCampos(const mail::EmailConfig& c)
{
    Le_email->setText(c.email);
    if (!c.smtp.isEmpty()) Le_smtp->setText(c.smtp);
    Le_usuario->setText(c.usuario);
    // The stored password stays sealed in the row and in memory: never shown.
    Le_senha->clear();
    Le_senha->setPlaceholderText(c.senha.isEmpty() ? QString() : sEnv("(senha guardada)"));
    Le_porta->setText(QString::number(c.porta));
    Chq_SSL->setChecked(c.ssl);
    Chq_TLS->setChecked(c.tls);
    Le_nome_emitente->setText(c.nomeEmitente);
    Edt_Emitente->setText(textoEmitente(c));
    Mm_Mensa_Padrao->setPlainText(c.mensagem);
    Mm_Mensagem_Boleto->setPlainText(c.mensagemBoleto);
    Edt_Assunto_Boleto->setText(c.assuntoBoleto);
    Edt_Email_Confirmacao->setText(c.emailBoletoConf);
}

void TFrm_EnviarEmail::selecionaUnidade(const QString& unidadeDada, const QString& unidadeLinha)
{
    const bool p7 = ui_common::acessoPermitido(core::access::EmailOutroUsuario, false);
    const QString sessao = core::session().unit;
    for (int i = 0; i < m_codUnidades.size(); ++i) {
        const QString& u = m_codUnidades.at(i);
        if (!u.isEmpty() && u == sessao && u == unidadeLinha) {
            Cb_Unidade->setCurrentIndex(i);
            Cb_Unidade->setEnabled(p7);
            return;
        }
        if (unidadeDada.isEmpty() && u == unidadeLinha) {
            Cb_Unidade->setCurrentIndex(-1);
            Cb_Unidade->setEnabled(true);
            return;
        }
        if (!unidadeDada.isEmpty() && u == unidadeDada) {
            Cb_Unidade->setCurrentIndex(i);
            Cb_Unidade->setEnabled(true);
            return;
        }
    }
}

void TFrm_EnviarEmail::selecionaUsuario(const QString& usuario)
{
    const int i = int(m_codUsuarios.indexOf(usuario));
    Cb_usuario->setCurrentIndex(i >= 0 ? i : 0);
}

mail::EmailConfig TFrm_EnviarEmail::configCampos() const
{
    mail::EmailConfig c;
    if (m_carregada) c = *m_carregada;
    c.email = Le_email->text().trimmed();
    c.smtp = Le_smtp->text().trimmed();
    c.usuario = Le_usuario->text().trimmed();
    if (!Le_senha->text().isEmpty()) c.senha = Le_senha->text();
    c.porta = Le_porta->text().trimmed().toInt();
    c.ssl = Chq_SSL->isChecked();
    c.tls = Chq_TLS->isChecked();
    c.nomeEmitente = Le_nome_emitente->text();
    c.mensagem = Mm_Mensa_Padrao->toPlainText();
    c.mensagemBoleto = Mm_Mensagem_Boleto->toPlainText();
    c.assuntoBoleto = Edt_Assunto_Boleto->text();
    c.emailBoletoConf = Edt_Email_Confirmacao->text().trimmed();
    const int iu = Cb_usuario->currentIndex();
    c.usuarioLavrix = iu > 0 && iu < m_codUsuarios.size() ? m_codUsuarios.at(iu) : QString();
    const int un = Cb_Unidade->currentIndex();
    c.unidade = un >= 0 && un < m_codUnidades.size() ? m_codUnidades.at(un) : QString();
    return c;
}

mail::PedidoEmail TFrm_EnviarEmail::pedidoCampos() const
{
    mail::PedidoEmail p = m_pedido;
    p.destinatario = Edt_Destinatario->text().trimmed();
    p.assunto = Edt_Assunto->text();
    p.corpo = Mm_Mensagem->toPlainText();
    p.comFechamento = true;
    p.anexos = m_anexos;
    p.tiposAnexos = m_tipos;
    p.rotulosAnexos.clear();
    for (int i = 0; i < Lst_Anexo->count(); ++i) p.rotulosAnexos << Lst_Anexo->item(i)->text();
    p.confirmacao = Chq_ConfimacaoEmail->isChecked();
    return p;
}

void TFrm_EnviarEmail::Btn_EnviarClick()
{
    const mail::EmailConfig config = configCampos();
    const ChecagemEnvio chk = validaEnvio(config, Edt_Destinatario->text().trimmed(), Edt_Assunto->text());
    if (!chk.mensagem.isEmpty()) {
        if (m_emLote) {
            // Nobody sees the screen: the refusal goes to the history.
            mail::GravarHistEnvioEmail(core::database(), pedidoCampos(), Mm_Mensagem->toPlainText(), true, chk.mensagem);
            return;
        }
        if (chk.erro) ui::error(chk.mensagem);
        else ui::warning(chk.mensagem);
        if (chk.foco == CampoEnvio::Destinatario) Edt_Destinatario->setFocus();
        if (chk.foco == CampoEnvio::Assunto) Edt_Assunto->setFocus();
        return;
    }
    const mail::PedidoEmail pedido = pedidoCampos();
    m_enviando = true;
    Btn_Enviar->setText(sEnv("Aguarde, enviando......"));
    habilitaEnvio(false);
    auto envio = std::make_shared<mail::EnvioSmtp>();
    auto excecao = std::make_shared<bool>(false);
    QThread* worker = QThread::create([config, pedido, envio, excecao] {
        try {
            *envio = mail::enviaSmtp(config, pedido);
        } catch (const std::exception& e) {
            *excecao = true;
            envio->erro = QString::fromUtf8(e.what());
        } catch (...) {
            *excecao = true;
        }
    });
    worker->setObjectName(QStringLiteral("ThreadEnviaEmail"));
    connect(worker, &QThread::finished, this, [this, worker, pedido, envio, excecao] {
        worker->deleteLater();
        ui::executa(this, [&] { terminaEnvio(pedido, *envio, *excecao); });
    });
    worker->start();
}

void TFrm_EnviarEmail::terminaEnvio(const mail::PedidoEmail& pedido, const mail::EnvioSmtp& envio, bool excecao)
{
    m_enviando = false;
    Btn_Enviar->setText(sEnv("Enviar"));
    habilitaEnvio(true);
    m_enviado = envio.enviado && !excecao;
    // The history row on the window's thread: the connection belongs to it.
    mail::registraEnvio(core::database(), pedido, envio);
    if (excecao) {
        done(QDialog::Rejected);
    } else if (!envio.enviado) {
        if (!m_emLote) ui::warning(sEnv("Erro ao Enviar E-mail : ") + envio.erro);
    } else {
        if (!m_emLote) ui::information(sEnv("E-mail enviado com sucesso ! "));
        done(QDialog::Accepted);
    }
    emit envioTerminado();
}

void TFrm_EnviarEmail::habilitaEnvio(bool on)
{
    Btn_Enviar->setEnabled(on);
    Btn_Fechar->setEnabled(on);
    m_painelEnvio->setEnabled(on);
}

void TFrm_EnviarEmail::SB_AddAnexoClick()
{
    const QString f = ui::prompts().openFile(sEnv("Anexo"), QString(), sEnv("Arquivo (*)"));
    if (f.isEmpty()) return;
    adicionaAnexo(f, QFileInfo(f).fileName() + sEnv(" ( Manual )"), QString());
}

void TFrm_EnviarEmail::SB_remover_anexoClick()
{
    const int i = Lst_Anexo->currentRow();
    if (i < 0) return;
    if (!ui::confirm(sEnv("Deseja realmente excluir o anexo selecionado ?"), sEnv("Excluir"))) return;
    delete Lst_Anexo->takeItem(i);
    m_anexos.removeAt(i);
    m_tipos.removeAt(i);
}

void TFrm_EnviarEmail::SB_Abrir_AnexoClick()
{
    const int i = Lst_Anexo->currentRow();
    if (i < 0 || i >= m_anexos.size() || !QFileInfo::exists(m_anexos.at(i))) {
        ui::warning(sEnv("Nenhum anexo selecionado !"));
        return;
    }
    ui_common::abreArquivo(m_anexos.at(i));
}

} // namespace lavrix::integrations
