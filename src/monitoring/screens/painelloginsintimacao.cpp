#include "monitoring/screens/painelloginsintimacao.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "monitoring/rules/gravacaologins.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace {

const char* const kStatusLogin[] = {"Validação Pendente", "Login OK", "Login com Problema", "Falha Login"};

QColor corStatusLogin(int status)
{
    switch (status) {
    case 1: return QColor(Qt::green);
    case 2: return QColor(Qt::yellow);
    case 3: return QColor(Qt::red);
    default: return QColor(Qt::white);
    }
}

QWidget* legendaStatus(QWidget* pai, const QColor& cor, const char* texto)
{
    auto* linha = new QWidget(pai);
    auto* amostra = new QLabel(linha);
    amostra->setFixedSize(14, 14);
    amostra->setStyleSheet(s("background-color: %1; border: 1px solid gray;").arg(cor.name()));
    auto* rotulo = new QLabel(s(texto), linha);
    rotulo->setWordWrap(true);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(amostra, 0, Qt::AlignTop);
    l->addWidget(rotulo, 1);
    return linha;
}

} // namespace

PainelLoginsIntimacao::PainelLoginsIntimacao(QComboBox* tribunais, std::function<ContaIntimacoes()> conta, QWidget* parent)
    : QWidget(parent), m_conta(std::move(conta)), cbx_IntimacoesTribunalIntimacoes(tribunais)
{
    setObjectName(s("Tb_Intimacoes_Configuracao"));
    Grid_Intimacoes = controles::grade(this, "Grid_Intimacoes",
                                       {s("Status"), s("ID"), s("Tribunal"), s("Usuário"), s("Modalidade"), s("Status do Login"),
                                        s("Data última validação")});
    Grid_Intimacoes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid_Intimacoes->horizontalHeader()->setStretchLastSection(true);
    auto* incluir = controles::botao(this, "btnIncluirUsuarioIntimacao", "Incluir");
    incluir->setToolTip(s("Incluir novo usuário"));
    auto* editar = controles::botao(this, "btnEditarUsuarioIntimacao", "Editar");
    editar->setToolTip(s("Editar usuário"));
    auto* excluir = controles::botao(this, "btnExcluirUsuarioIntimacao", "Excluir");
    excluir->setToolTip(s("Excluir usuário"));
    btnValidaUsuarioSenhaIntimacao = controles::botao(this, "btnValidaUsuarioSenhaIntimacao", "Validar");
    btnValidaUsuarioSenhaIntimacao->setToolTip(s("Validar usuário e senha com o Tribunal"));
    auto* suspender = controles::botao(this, "btnSuspenderUsuarioIntimacao", "Suspender");
    suspender->setToolTip(s("Suspender usuário"));
    suspender->setVisible(false);

    Pnl_Intimacoes = new QWidget(this);
    Pnl_Intimacoes->setObjectName(s("Pnl_Intimacoes"));
    cbx_IntimacoesTribunalIntimacoes->setParent(Pnl_Intimacoes);
    Edt_IntimacoesUsuario = controles::edicao(Pnl_Intimacoes, "Edt_IntimacoesUsuario", 50);
    Edt_IntimacoesSenha = controles::edicao(Pnl_Intimacoes, "Edt_IntimacoesSenha", 24);
    cbx_IntimacoesModalidade = controles::combo(Pnl_Intimacoes, "cbx_IntimacoesModalidade");
    cbx_IntimacoesModalidade->addItem(s("Novas"), 1);
    cbx_IntimacoesModalidade->addItem(s("Sem ciência"), 2);
    auto* salvar = controles::botao(Pnl_Intimacoes, "Btn_IntimacoesSalvar", "Salvar");
    auto* cancelar = controles::botao(Pnl_Intimacoes, "Btn_IntimacoesCancelar", "Cancelar");
    auto* campos = new QGridLayout(Pnl_Intimacoes);
    const std::pair<const char*, QWidget*> linhas[] = {{"Tribunal", cbx_IntimacoesTribunalIntimacoes},
                                                       {"Usuário", Edt_IntimacoesUsuario},
                                                       {"Senha", Edt_IntimacoesSenha},
                                                       {"Modalidade", cbx_IntimacoesModalidade}};
    int n = 0;
    for (const auto& [rotulo, controle] : linhas) {
        campos->addWidget(new QLabel(s(rotulo), Pnl_Intimacoes), n, 0);
        campos->addWidget(controle, n++, 1);
    }
    auto* botoesPainel = new QHBoxLayout;
    botoesPainel->addStretch(1);
    botoesPainel->addWidget(salvar);
    botoesPainel->addWidget(cancelar);
    campos->addLayout(botoesPainel, n, 0, 1, 2);
    campos->setColumnStretch(1, 1);

    auto* lateral = new QVBoxLayout;
    for (QPushButton* b : {incluir, editar, excluir, btnValidaUsuarioSenhaIntimacao, suspender}) lateral->addWidget(b);
    lateral->addStretch(1);
    auto* centro = new QVBoxLayout;
    centro->addWidget(Grid_Intimacoes, 1);
    centro->addWidget(new QLabel(s("Legenda Status:"), this));
    centro->addWidget(legendaStatus(this, corStatusLogin(1), "Login de acesso OK"));
    centro->addWidget(legendaStatus(this, corStatusLogin(2),
                                    "O Login/senha informado foi validado com sucesso anteriormente, mas ao realizar uma nova "
                                    "validação o login e senha falou."));
    centro->addWidget(legendaStatus(this, corStatusLogin(3), "Login com problema usuário e/ou senha incorretos."));
    centro->addWidget(Pnl_Intimacoes);
    auto* l = new QHBoxLayout(this);
    l->addLayout(centro, 1);
    l->addLayout(lateral);
    limpaPainel();

    ui::conecta(incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { btnExcluirUsuarioIntimacaoClick(); });
    ui::conecta(btnValidaUsuarioSenhaIntimacao, &QPushButton::clicked, this, [this] { btnValidaUsuarioSenhaIntimacaoClick(); });
    ui::conecta(suspender, &QPushButton::clicked, this, [this] {
        const LoginTribunal* l = atual();
        core::GravaSeg(s("TribunalSenha"), s("SuspenderUsuario"), l ? l->tribunal : QString(), l ? l->usuario : QString(), {});
    });
    ui::conecta(salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
}

void PainelLoginsIntimacao::abre(qlonglong posiciona)
{
    m_logins = ListaLoginsIntimacao(core::database());
    Grid_Intimacoes->setRowCount(int(m_logins.size()));
    int linha = m_logins.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_logins.size(); ++i) {
        const LoginTribunal& l = m_logins[i];
        auto* cor = new QTableWidgetItem;
        cor->setBackground(corStatusLogin(l.status));
        Grid_Intimacoes->setItem(i, 0, cor);
        controles::celula(Grid_Intimacoes, i, 1, QString::number(l.id));
        controles::celula(Grid_Intimacoes, i, 2, l.tribunal);
        controles::celula(Grid_Intimacoes, i, 3, l.usuario);
        controles::celula(Grid_Intimacoes, i, 4, l.modalidade == 1 ? s("Novas") : l.modalidade == 2 ? s("Sem ciência") : QString());
        controles::celula(Grid_Intimacoes, i, 5, s(kStatusLogin[l.status >= 0 && l.status <= 3 ? l.status : 0]));
        controles::celula(Grid_Intimacoes, i, 6, l.dataValidacao.isValid() ? l.dataValidacao.toString(s("dd/MM/yyyy hh:mm:ss")) : QString());
        if (l.id == posiciona) linha = i;
    }
    Grid_Intimacoes->setCurrentCell(linha, 1);
}

const LoginTribunal* PainelLoginsIntimacao::atual() const
{
    const int linha = Grid_Intimacoes->currentRow();
    return linha >= 0 && linha < m_logins.size() ? &m_logins[linha] : nullptr;
}

void PainelLoginsIntimacao::limpaPainel()
{
    m_edicao.reset();
    cbx_IntimacoesTribunalIntimacoes->setCurrentIndex(-1);
    Edt_IntimacoesUsuario->clear();
    Edt_IntimacoesSenha->clear();
    cbx_IntimacoesModalidade->setCurrentIndex(-1);
    Pnl_Intimacoes->setEnabled(false);
}

void PainelLoginsIntimacao::IncluirClick()
{
    limpaPainel();
    m_edicao = LoginTribunal{};
    m_edicao->tipo = 2;
    Edt_IntimacoesSenha->setEchoMode(QLineEdit::Normal);
    Pnl_Intimacoes->setEnabled(true);
    cbx_IntimacoesTribunalIntimacoes->setFocus();
}

void PainelLoginsIntimacao::EditarClick()
{
    const LoginTribunal* l = atual();
    if (!l) return;
    m_edicao = *l;
    Pnl_Intimacoes->setEnabled(true);
    Edt_IntimacoesSenha->setEchoMode(QLineEdit::Password);
    core::GravaSeg(s("TribunalSenha"), s("Editar"), l->tribunal, l->usuario, {});
    cbx_IntimacoesTribunalIntimacoes->setCurrentIndex(cbx_IntimacoesTribunalIntimacoes->findText(l->tribunal));
    Edt_IntimacoesUsuario->setText(l->usuario);
    Edt_IntimacoesSenha->setText(l->senha);
    cbx_IntimacoesModalidade->setCurrentIndex(cbx_IntimacoesModalidade->findData(l->modalidade));
}

void PainelLoginsIntimacao::SalvarClick()
{
    if (!m_edicao) return;
    LoginTribunal l = *m_edicao;
    l.tribunal = cbx_IntimacoesTribunalIntimacoes->currentIndex() >= 0 ? cbx_IntimacoesTribunalIntimacoes->currentText() : QString();
    l.usuario = Edt_IntimacoesUsuario->text().trimmed();
    l.senha = Edt_IntimacoesSenha->text();
    l.modalidade = cbx_IntimacoesModalidade->currentData().toInt();
    const SaidaGravacao r = GravaLoginIntimacao(core::database(), l);
    if (!r.aviso.isEmpty()) {
        ui::warning(r.aviso);
        QWidget* campo = l.tribunal.isEmpty() ? static_cast<QWidget*>(cbx_IntimacoesTribunalIntimacoes)
                         : l.usuario.isEmpty() ? static_cast<QWidget*>(Edt_IntimacoesUsuario)
                         : l.senha.isEmpty()   ? static_cast<QWidget*>(Edt_IntimacoesSenha)
                                               : static_cast<QWidget*>(cbx_IntimacoesModalidade);
        campo->setFocus();
        return;
    }
    if (!r.erro.isEmpty()) {
        ui::error(r.erro);
        return;
    }
    limpaPainel();
    abre(r.id);
    emit loginsAlterados();
}

void PainelLoginsIntimacao::CancelarClick()
{
    if (m_edicao && m_edicao->id != 0) {
        core::GravaSeg(s("TribunalSenha"), s("Cancelar"), m_edicao->tribunal, m_edicao->usuario, {});
        const qlonglong id = m_edicao->id;
        limpaPainel();
        abre(id);
        return;
    }
    limpaPainel();
}

void PainelLoginsIntimacao::cancelaEdicao() { limpaPainel(); }

void PainelLoginsIntimacao::mostraAvisos(const ResultadoIntimacoes& r)
{
    for (const AvisoIntimacoes& a : r.avisos) {
        switch (a.tipo) {
        case AvisoIntimacoes::Tipo::Erro: ui::error(a.texto, a.titulo); break;
        case AvisoIntimacoes::Tipo::Atencao: ui::warning(a.texto, a.titulo); break;
        case AvisoIntimacoes::Tipo::Informacao: ui::information(a.texto, a.titulo); break;
        case AvisoIntimacoes::Tipo::Mensagem: ui::showMessage(a.texto); break;
        }
    }
}

void PainelLoginsIntimacao::btnValidaUsuarioSenhaIntimacaoClick()
{
    const LoginTribunal* l = atual();
    if (!l) return;
    const qlonglong id = l->id;
    btnValidaUsuarioSenhaIntimacao->setEnabled(false);
    ResultadoIntimacoes r;
    try {
        r = ValidaLoginIntimacao(core::database(), id, m_conta());
    } catch (...) {
        btnValidaUsuarioSenhaIntimacao->setEnabled(true);
        throw;
    }
    btnValidaUsuarioSenhaIntimacao->setEnabled(true);
    abre(id);
    mostraAvisos(r);
}

void PainelLoginsIntimacao::btnExcluirUsuarioIntimacaoClick()
{
    const LoginTribunal* l = atual();
    if (!l) {
        ui::information(s("Favor selecionar ao menos um registros para ser excluído."));
        return;
    }
    const LoginTribunal login = *l;
    if (ContaHorasAgenda(core::database(), login.id) == 0) return;
    if (!ui::confirm(s("Existem horários configurados para esse usuário, deseja realmente realizar a exclusão? Ao fazer isso o "
                       "sistema não realizará mais a captura das intimações."),
                     s("Atenção!!!"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    if (!ui::confirm(s("Deseja realmente excluir o Login: \"") + login.usuario + s("\" do Tribunal: \"") + login.tribunal + s("\"?")))
        return;
    const ResultadoIntimacoes r = ExcluiLoginIntimacao(core::database(), login.id, m_conta());
    abre(login.id);
    mostraAvisos(r);
    emit loginsAlterados();
}

} // namespace lavrix::monitoring
