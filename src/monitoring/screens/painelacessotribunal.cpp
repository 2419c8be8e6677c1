#include "monitoring/screens/painelacessotribunal.h"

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

PainelAcessoTribunal::PainelAcessoTribunal(QComboBox* tribunais, QWidget* parent) : QWidget(parent), Cb_Tribunal_Senha(tribunais)
{
    setObjectName(s("Tb_Tribunal_Acesso"));
    Lst_Tribunal_Usuario = controles::grade(this, "Lst_Tribunal_Usuario", {s("ID"), s("Tribunal"), s("Usuário"), s("Senha")});
    QPushButton* adicionar = controles::botao(this, "SB_Add_Usuario", "Adicionar novo usuário");
    QPushButton* editar = controles::botao(this, "SB_Editar_Usuario", "Editar usuário");
    QPushButton* excluir = controles::botao(this, "SB_Excluir_Usuario", "Excluir");
    excluir->setToolTip(s("Excluir O.S"));

    Pnl_Tribunal_Senha = new QWidget(this);
    Pnl_Tribunal_Senha->setObjectName(s("Pnl_Tribunal_Senha"));
    Cb_Tribunal_Senha->setParent(Pnl_Tribunal_Senha);
    Edt_Usuario_Tribunal = controles::edicao(Pnl_Tribunal_Senha, "Edt_Usuario_Tribunal", 50);
    Edt_Senha_Tribunal = controles::senha(Pnl_Tribunal_Senha, "Edt_Senha_Tribunal");
    // The stored form of 50 characters holds 24.
    Edt_Senha_Tribunal->setMaxLength(24);
    QPushButton* gravar = controles::botao(Pnl_Tribunal_Senha, "Btn_Gravar_Tribunal_Senha", "Gravar");
    QPushButton* cancelar = controles::botao(Pnl_Tribunal_Senha, "Btn_Cancelar_Tribunal_Senha", "Cancelar");
    auto* campos = new QGridLayout(Pnl_Tribunal_Senha);
    campos->addWidget(new QLabel(s("Tribunal"), Pnl_Tribunal_Senha), 0, 0);
    campos->addWidget(Cb_Tribunal_Senha, 0, 1);
    campos->addWidget(new QLabel(s("Usuário"), Pnl_Tribunal_Senha), 1, 0);
    campos->addWidget(Edt_Usuario_Tribunal, 1, 1);
    campos->addWidget(new QLabel(s("Senha"), Pnl_Tribunal_Senha), 2, 0);
    campos->addWidget(Edt_Senha_Tribunal, 2, 1);
    auto* botoesPainel = new QHBoxLayout;
    botoesPainel->addStretch(1);
    botoesPainel->addWidget(gravar);
    botoesPainel->addWidget(cancelar);
    campos->addLayout(botoesPainel, 3, 0, 1, 2);
    campos->setColumnStretch(1, 1);
    Pnl_Tribunal_Senha->setVisible(false);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(adicionar);
    botoes->addWidget(editar);
    botoes->addWidget(excluir);
    botoes->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(Lst_Tribunal_Usuario, 1);
    l->addWidget(Pnl_Tribunal_Senha);

    ui::conecta(adicionar, &QPushButton::clicked, this, [this] { SB_Add_UsuarioClick(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { SB_Editar_UsuarioClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { SB_Excluir_UsuarioClick(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { GravarClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { fechaPainel(); });
}

void PainelAcessoTribunal::ListarTribunalSenha()
{
    m_logins = ListaLoginsRobo(core::database());
    Lst_Tribunal_Usuario->setRowCount(int(m_logins.size()));
    for (int i = 0; i < m_logins.size(); ++i) {
        controles::celula(Lst_Tribunal_Usuario, i, 0, QString::number(m_logins[i].id));
        controles::celula(Lst_Tribunal_Usuario, i, 1, m_logins[i].tribunal);
        controles::celula(Lst_Tribunal_Usuario, i, 2, m_logins[i].usuario);
        controles::celula(Lst_Tribunal_Usuario, i, 3, s("********"));
    }
}

qlonglong PainelAcessoTribunal::idSelecionado() const
{
    const int linha = Lst_Tribunal_Usuario->currentRow();
    return linha >= 0 && linha < m_logins.size() ? m_logins[linha].id : 0;
}

void PainelAcessoTribunal::SB_Add_UsuarioClick()
{
    Cb_Tribunal_Senha->setCurrentIndex(-1);
    Edt_Usuario_Tribunal->clear();
    Edt_Senha_Tribunal->clear();
    m_idEditado = 0;
    Pnl_Tribunal_Senha->setVisible(true);
}

void PainelAcessoTribunal::SB_Editar_UsuarioClick()
{
    const qlonglong id = idSelecionado();
    if (id == 0) return;
    const std::optional<LoginTribunal> login = LeLoginTribunal(core::database(), id);
    if (!login) return;
    const int indice = Cb_Tribunal_Senha->findText(login->tribunal);
    if (indice < 0) return;
    Cb_Tribunal_Senha->setCurrentIndex(indice);
    Edt_Usuario_Tribunal->setText(login->usuario);
    Edt_Senha_Tribunal->setText(login->senha);
    m_idEditado = id;
    Pnl_Tribunal_Senha->setVisible(true);
}

void PainelAcessoTribunal::GravarClick()
{
    LoginTribunal l;
    l.id = m_idEditado;
    l.tribunal = Cb_Tribunal_Senha->currentIndex() >= 0 ? Cb_Tribunal_Senha->currentText() : QString();
    l.usuario = Edt_Usuario_Tribunal->text().trimmed();
    l.senha = Edt_Senha_Tribunal->text();
    const SaidaGravacao r = GravarTribunalSenha(core::database(), l);
    if (!r.aviso.isEmpty()) {
        ui::warning(r.aviso);
        return;
    }
    if (!r.erro.isEmpty()) {
        ui::error(r.erro);
        return;
    }
    fechaPainel();
    ListarTribunalSenha();
    ui::information(s("Registro salvo com sucesso !"));
}

void PainelAcessoTribunal::fechaPainel()
{
    m_idEditado = 0;
    Edt_Senha_Tribunal->clear();
    Pnl_Tribunal_Senha->setVisible(false);
}

void PainelAcessoTribunal::SB_Excluir_UsuarioClick()
{
    const qlonglong id = idSelecionado();
    if (id == 0) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro selecionado ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    // A database failure reaches the error dialog through the handler guard.
    ApagaLoginRobo(core::database(), id);
    ListarTribunalSenha();
}

} // namespace lavrix::monitoring
