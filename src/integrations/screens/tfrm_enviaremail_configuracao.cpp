// The tab "Configuração" of the mail screen: the sender configurations,
// their field check, the test send and the bank-slip template.
#include "integrations/screens/tfrm_enviaremail.h"

#include "core/session.h"
#include "integrations/data/configemaildados.h"
#include "integrations/rules/regrasenviaremail.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString sCfg(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* nomeCfg(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}
} // namespace

void TFrm_EnviarEmail::montaConfiguracao(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    // The configurations in the standard grid, with the user's saved layout.
    cxGridEmail = nomeCfg(new ui_common::Grid(aba), "cxGridEmail");
    m_modeloEmail = new QStandardItemModel(this);
    ui_common::montaGridModelo(cxGridEmail, m_modeloEmail,
                               {{sCfg("usuario"), sCfg("Usuário"), 160},
                                {sCfg("email"), sCfg("E-mail"), 220},
                                {sCfg("emitente"), sCfg("Emitente"), 200},
                                {sCfg("unidade"), sCfg("Unidade"), 120}},
                               QString());
    ui_common::ConfiguraGrid(cxGridEmail);
    cxGridEmail->setMultiSelect(false);
    ui_common::RestauraLayoutGrid(this, cxGridEmail);
    cxGridEmail->setMaximumHeight(130);
    v->addWidget(cxGridEmail);

    Pnl_Cadastro = nomeCfg(new QWidget(aba), "Pnl_Cadastro");
    v->addWidget(Pnl_Cadastro, 1);
    auto* g = new QGridLayout(Pnl_Cadastro);
    g->setContentsMargins(0, 0, 0, 0);
    auto campo = [&](int linha, int coluna, const char* rotulo, QWidget* w) {
        g->addWidget(new QLabel(sCfg(rotulo), Pnl_Cadastro), linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + 1);
    };
    Le_email = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_email");
    Le_smtp = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_smtp");
    Le_usuario = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_usuario");
    Le_senha = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_senha");
    Le_senha->setEchoMode(QLineEdit::Password);
    Le_porta = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_porta");
    Le_nome_emitente = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_nome_emitente");
    Chq_SSL = nomeCfg(new QCheckBox(sCfg("Usa SSL"), Pnl_Cadastro), "Chq_SSL");
    Chq_TLS = nomeCfg(new QCheckBox(sCfg("Usa TLS"), Pnl_Cadastro), "Chq_TLS");
    Cb_usuario = nomeCfg(new QComboBox(Pnl_Cadastro), "Cb_usuario");
    Cb_Unidade = nomeCfg(new QComboBox(Pnl_Cadastro), "Cb_Unidade");
    auto* SB_Limpar_Unidade = nomeCfg(new QToolButton(Pnl_Cadastro), "SB_Limpar_Unidade");
    SB_Limpar_Unidade->setText(sCfg("X"));
    SB_Limpar_Unidade->setToolTip(sCfg("Limpar a unidade"));
    campo(0, 0, "E-mail :", Le_email);
    campo(0, 1, "SMTP :", Le_smtp);
    campo(1, 0, "Usuário :", Le_usuario);
    campo(1, 1, "Senha :", Le_senha);
    campo(2, 0, "Porta :", Le_porta);
    campo(2, 1, "Nome emitente :", Le_nome_emitente);
    auto* seguranca = new QHBoxLayout;
    seguranca->addWidget(Chq_SSL);
    seguranca->addWidget(Chq_TLS);
    seguranca->addStretch();
    g->addLayout(seguranca, 3, 1);
    campo(4, 0, "Usuário Lavrix :", Cb_usuario);
    auto* unidade = new QHBoxLayout;
    unidade->addWidget(Cb_Unidade, 1);
    unidade->addWidget(SB_Limpar_Unidade);
    g->addWidget(new QLabel(sCfg("Unidade :"), Pnl_Cadastro), 4, 2);
    g->addLayout(unidade, 4, 3);

    auto* mensagens = nomeCfg(new QTabWidget(Pnl_Cadastro), "Pgc_Mensagens");
    auto* abaBoleto = new QWidget(mensagens);
    auto* vb = new QVBoxLayout(abaBoleto);
    auto* fb = new QFormLayout;
    Edt_Assunto_Boleto = nomeCfg(new QLineEdit(abaBoleto), "Edt_Assunto_Boleto");
    Edt_Email_Confirmacao = nomeCfg(new QLineEdit(abaBoleto), "Edt_Email_Confirmacao");
    fb->addRow(sCfg("Assunto boleto :"), Edt_Assunto_Boleto);
    fb->addRow(sCfg("E-mail de confirmação :"), Edt_Email_Confirmacao);
    auto* linhaCampo = new QHBoxLayout;
    Cb_Campo_Boleto = nomeCfg(new QComboBox(abaBoleto), "Cb_Campo_Boleto");
    for (const CampoBoleto& c : camposBoleto()) Cb_Campo_Boleto->addItem(c.item, c.texto);
    Cb_Campo_Boleto->setCurrentIndex(-1);
    auto* SB_Add_Texto_Boleto = nomeCfg(new QToolButton(abaBoleto), "SB_Add_Texto_Boleto");
    SB_Add_Texto_Boleto->setText(sCfg("Adicionar"));
    linhaCampo->addWidget(Cb_Campo_Boleto, 1);
    linhaCampo->addWidget(SB_Add_Texto_Boleto);
    fb->addRow(sCfg("Campo :"), linhaCampo);
    vb->addLayout(fb);
    Mm_Mensagem_Boleto = nomeCfg(new QPlainTextEdit(abaBoleto), "Mm_Mensagem_Boleto");
    vb->addWidget(Mm_Mensagem_Boleto);
    mensagens->addTab(abaBoleto, sCfg("Mensagem Boleto :"));
    Mm_Mensa_Padrao = nomeCfg(new QPlainTextEdit(mensagens), "Mm_Mensa_Padrao");
    mensagens->addTab(Mm_Mensa_Padrao, sCfg("Mensagem padrão fim do E-mail : "));
    g->addWidget(mensagens, 5, 0, 1, 4);

    Le_email_dest_teste = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_email_dest_teste");
    Le_assunto_teste = nomeCfg(new QLineEdit(Pnl_Cadastro), "Le_assunto_teste");
    campo(6, 0, "E-mail de teste :", Le_email_dest_teste);
    campo(6, 1, "Assunto de teste :", Le_assunto_teste);
    g->setRowStretch(5, 1);

    auto* botoes = new QHBoxLayout;
    Btn_Inserir = nomeCfg(new QPushButton(sCfg("Inserir"), aba), "Btn_Inserir");
    Btn_Editar = nomeCfg(new QPushButton(sCfg("Editar"), aba), "Btn_Editar");
    Btn_Excluir = nomeCfg(new QPushButton(sCfg("Excluir"), aba), "Btn_Excluir");
    Btn_Cancelar = nomeCfg(new QPushButton(sCfg("Cancelar"), aba), "Btn_Cancelar");
    Btn_Salvar = nomeCfg(new QPushButton(sCfg("Salvar"), aba), "Btn_Salvar");
    Btn_Testar = nomeCfg(new QPushButton(sCfg("Testar"), aba), "Btn_Testar");
    for (QPushButton* b : {Btn_Inserir, Btn_Editar, Btn_Excluir, Btn_Cancelar, Btn_Salvar, Btn_Testar}) botoes->addWidget(b);
    botoes->addStretch();
    v->addLayout(botoes);

    ui::conecta(Btn_Inserir, &QPushButton::clicked, this, [this] { Btn_InserirClick(); });
    ui::conecta(Btn_Editar, &QPushButton::clicked, this, [this] { Btn_EditarClick(); });
    ui::conecta(Btn_Excluir, &QPushButton::clicked, this, [this] { Btn_ExcluirClick(); });
    ui::conecta(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
    ui::conecta(Btn_Salvar, &QPushButton::clicked, this, [this] { Btn_SalvarClick(); });
    ui::conecta(Btn_Testar, &QPushButton::clicked, this, [this] { Btn_TestarClick(); });
    ui::conecta(SB_Add_Texto_Boleto, &QToolButton::clicked, this, [this] { SB_Add_Texto_BoletoClick(); });
    ui::conecta(SB_Limpar_Unidade, &QToolButton::clicked, this, [this] { Cb_Unidade->setCurrentIndex(-1); });
}

void TFrm_EnviarEmail::abreGrade()
{
    const QList<LinhaConfigEmail> linhas = configuracoesEmail(core::database());
    m_modeloEmail->setRowCount(0);
    for (const LinhaConfigEmail& l : linhas) {
        QList<QStandardItem*> itens;
        for (const QString& t : {l.usuario, l.email, l.emitente, l.unidade}) {
            auto* item = new QStandardItem(t);
            item->setEditable(false);
            item->setData(l.codigo, Qt::UserRole);
            itens << item;
        }
        m_modeloEmail->appendRow(itens);
    }
    const QModelIndexList mostrados = cxGridEmail->gridModel()->recordIndexes();
    if (!mostrados.isEmpty()) cxGridEmail->setCurrent(cxGridEmail->gridModel()->indexOfSource(mostrados.first()));
}

int TFrm_EnviarEmail::codigoGrade() const
{
    const QModelIndex fonte = cxGridEmail->gridModel()->sourceIndex(cxGridEmail->currentIndex());
    const QStandardItem* item = fonte.isValid() ? m_modeloEmail->item(fonte.row(), 0) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TFrm_EnviarEmail::TrataBotoes(bool editando)
{
    cxGridEmail->setEnabled(!editando);
    Btn_Inserir->setEnabled(!editando);
    Btn_Editar->setEnabled(!editando);
    Btn_Excluir->setEnabled(!editando);
    Pnl_Cadastro->setEnabled(editando);
    Btn_Cancelar->setEnabled(editando);
    Btn_Salvar->setEnabled(editando);
    Btn_Testar->setEnabled(editando);
}

void TFrm_EnviarEmail::LimparCadastro()
{
    Cb_usuario->setCurrentIndex(-1);
    Cb_Unidade->setCurrentIndex(-1);
    for (QLineEdit* e : {Le_email, Le_smtp, Le_usuario, Le_senha, Le_porta, Le_nome_emitente, Edt_Assunto_Boleto,
                         Edt_Email_Confirmacao, Le_email_dest_teste, Le_assunto_teste})
        e->clear();
    Le_senha->setPlaceholderText(QString());
    Mm_Mensagem_Boleto->clear();
    Mm_Mensa_Padrao->clear();
    Chq_SSL->setChecked(false);
    Chq_TLS->setChecked(false);
    m_carregada.reset();
}

void TFrm_EnviarEmail::Btn_InserirClick()
{
    m_codigoEdicao = 0;
    LimparCadastro();
    TrataBotoes(true);
}

void TFrm_EnviarEmail::Btn_EditarClick()
{
    const int codigo = codigoGrade();
    if (codigo <= 0) return;
    LimparCadastro();
    m_codigoEdicao = codigo;
    CarregarConfig({}, {}, codigo);
    TrataBotoes(true);
}

void TFrm_EnviarEmail::Btn_CancelarClick()
{
    if (!ui::confirm(sCfg("Deseja cancelar a configuração ?"), sCfg("Configuração"))) return;
    LimparCadastro();
    TrataBotoes(false);
}

void TFrm_EnviarEmail::Btn_ExcluirClick()
{
    const int codigo = codigoGrade();
    if (codigo <= 0) return;
    if (!ui::confirm(sCfg("Deseja excluir esta configuração de e-mail ?"), sCfg("Excluir"), ui::PromptKind::Warning))
        return;
    excluiConfigEmail(core::database(), codigo);
    abreGrade();
    ui::information(sCfg("Configuração excluída com sucesso ! "));
}

bool TFrm_EnviarEmail::ValidaCampos()
{
    CamposConfigEmail campos{Le_email->text(), Le_smtp->text(), Le_usuario->text(), Le_senha->text(), Le_porta->text()};
    campos.senhaGuardada = m_codigoEdicao > 0 && m_carregada && m_carregada->codigo == m_codigoEdicao
                           && !m_carregada->senha.isEmpty();
    const ChecagemConfigEmail r = validaCamposConfig(campos);
    QLineEdit* foco[] = {Le_email, Le_smtp, Le_usuario, Le_senha, Le_porta};
    for (const FalhaConfigEmail& f : r.falhas) {
        ui::warning(f.mensagem);
        foco[int(f.campo)]->setFocus();
    }
    if (!r.erroConversao.isEmpty()) {
        ui::error(r.erroConversao);
        Le_porta->setFocus();
    }
    return r.ok();
}

void TFrm_EnviarEmail::Btn_TestarClick()
{
    if (!ValidaCampos()) return;
    const QString recusa =
        validaTeste(Le_email_dest_teste->text().trimmed(), Le_assunto_teste->text(), Cb_usuario->currentIndex() >= 0);
    if (!recusa.isEmpty()) {
        ui::warning(recusa);
        return;
    }
    const QString erro = enviaTesteConfig(configCampos(), Le_email_dest_teste->text().trimmed(), Le_assunto_teste->text());
    if (!erro.isEmpty()) {
        ui::error(sCfg("Erro ao enviar e-mail : ") + u'\n' + erro);
        Btn_Salvar->setEnabled(false);
        return;
    }
    ui::information(sCfg("E-mail enviado com sucesso !"));
    Btn_Salvar->setEnabled(true);
}

void TFrm_EnviarEmail::Btn_SalvarClick()
{
    if (!ValidaCampos()) return;
    mail::EmailConfig c = configCampos();
    // The password of the edited row only: a new one starts without.
    if (Le_senha->text().isEmpty() && !(m_carregada && m_carregada->codigo == m_codigoEdicao && m_codigoEdicao > 0))
        c.senha.clear();
    try {
        m_codigoEdicao = mail::gravaConfigEmail(core::database(), c, m_codigoEdicao);
    } catch (const db::DbError& e) {
        ui::error(sCfg("Erro ao salvar configuração !") + u'\n' + e.text());
        return;
    }
    m_carregada = c;
    m_carregada->codigo = m_codigoEdicao;
    abreGrade();
    TrataBotoes(false);
    ui::information(sCfg("Configuração salva com sucesso !"));
}

void TFrm_EnviarEmail::SB_Add_Texto_BoletoClick()
{
    const QString campo = Cb_Campo_Boleto->currentData().toString();
    if (campo.isEmpty()) return;
    QTextCursor cursor = Mm_Mensagem_Boleto->textCursor();
    const InsercaoBoleto r = adicionaTextoBoleto(Mm_Mensagem_Boleto->toPlainText(), cursor.position(), campo);
    Mm_Mensagem_Boleto->setPlainText(r.texto);
    cursor = Mm_Mensagem_Boleto->textCursor();
    cursor.setPosition(r.cursor);
    Mm_Mensagem_Boleto->setTextCursor(cursor);
    Cb_Campo_Boleto->setCurrentIndex(-1);
}

} // namespace lavrix::integrations
