/*
 * Builds a form for one lawsuit instance, fills it from the database and hands the edited values
 * to the operations of chavevigilo.h. abreDistribuicao loads m_ctx and then CarregarConfigUsuario
 * paints the fields from it. The save, add and delete handlers pass m_ctx, a snapshot from
 * campos() and the session's user code, and close the dialog according to the result.
 * m_senhaVisivel links the reveal button to campos(), so a password that was merely displayed is
 * not sent back as a typed one.
 */
#include "monitoring/screens/tfrm_config_chave_vigilo.h"

#include "core/session.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/rules/numeroprocessocnj.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

// Builds the widgets only. m_ctx keeps its default values until abreDistribuicao runs, so a caller
// using this constructor has to call that before the buttons have an instance to work on.
TFrm_Config_Chave_Vigilo::TFrm_Config_Chave_Vigilo(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TFrm_Config_Chave_Vigilo"));
    setWindowTitle(s("Configuração Chave Vigilo"));
    monta();
}

// Delegating to the other constructor runs monta() first; loading writes into the edits, which
// must exist by then.
TFrm_Config_Chave_Vigilo::TFrm_Config_Chave_Vigilo(qlonglong dCodigo, QWidget* parent) : TFrm_Config_Chave_Vigilo(parent)
{
    abreDistribuicao(dCodigo);
}

void TFrm_Config_Chave_Vigilo::abreDistribuicao(qlonglong dCodigo)
{
    // The whole context is replaced. When no row is found for the code, a default one takes its
    // place, so the handlers do not go on working with the previously opened instance.
    m_ctx = LeContextoChaveVigilo(core::database(), dCodigo).value_or(ContextoChaveVigilo{});
    CarregarConfigUsuario();
}

void TFrm_Config_Chave_Vigilo::monta()
{
    using namespace controles;
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Edt_NumProcesso = edicao(this, "Edt_NumProcesso", 30);
    Edt_Instancia = edicao(this, "Edt_Instancia", 10);
    Edt_Tribunal = edicao(this, "Edt_Tribunal");
    Edt_Chave = edicao(this, "Edt_Chave", 999);
    Edt_Sigla = edicao(this, "Edt_Sigla", 10);
    // Never shown, yet needed: it carries the loaded acronym from CarregarConfigUsuario to
    // campos().
    Edt_Sigla->setVisible(false);
    Edt_UltimoRecebimento = edicao(this, "Edt_UltimoRecebimento");
    // Read-only for the user, but the key is still read back from its edit by campos().
    for (QLineEdit* e : {Edt_Tribunal, Edt_Chave, Edt_UltimoRecebimento}) e->setReadOnly(true);
    Edt_UsuarioTribunal = edicao(this, "Edt_UsuarioTribunal", 100);
    Edt_UsuarioTribunal->setToolTip(s("Usuário para acesso ao download da peça integral no Tribunal"));
    Edt_SenhaTribunal = senha(this, "Edt_SenhaTribunal");
    Edt_SenhaTribunal->setToolTip(s("Senha para acesso ao download da peça integral no Tribunal"));
    SB_Mostrar_Senha = new QToolButton(this);
    SB_Mostrar_Senha->setObjectName(s("SB_Mostrar_Senha"));
    SB_Mostrar_Senha->setText(s("..."));
    SB_Mostrar_Senha->setToolTip(s("Mostrar \\ Ocultar senha"));
    Cb_Regra = combo(this, "Cb_Regra");
    Cb_Regra->setMaxVisibleItems(25);
    SB_LimpaRegra = new QToolButton(this);
    SB_LimpaRegra->setObjectName(s("SB_LimpaRegra"));
    SB_LimpaRegra->setText(s("X"));
    SB_LimpaRegra->setToolTip(s("Limpar"));
    f->addRow(s("Número do Processo"), Edt_NumProcesso);
    f->addRow(s("Instância"), Edt_Instancia);
    f->addRow(s("Tribunal"), Edt_Tribunal);
    f->addRow(s("Chave"), Edt_Chave);
    f->addRow(s("Último Recebimento"), Edt_UltimoRecebimento);
    f->addRow(s("Usuário Tribunal ( Peças )"), Edt_UsuarioTribunal);
    auto* senhaLinha = new QHBoxLayout;
    senhaLinha->addWidget(Edt_SenhaTribunal, 1);
    senhaLinha->addWidget(SB_Mostrar_Senha);
    f->addRow(s("Senha Tribunal ( Peças )"), senhaLinha);
    auto* regraLinha = new QHBoxLayout;
    regraLinha->addWidget(Cb_Regra, 1);
    regraLinha->addWidget(SB_LimpaRegra);
    f->addRow(s("Regra do Vigilo"), regraLinha);
    raiz->addLayout(f);
    auto* botoes = new QHBoxLayout;
    Btn_Gravar = botao(this, "Btn_Gravar", "Gravar");
    Btn_Gravar->setToolTip(s("Salvar Configuração"));
    Btn_excluir = botao(this, "Btn_excluir", "Excluir");
    Btn_excluir->setToolTip(s("Excluir Chave"));
    Btn_Add_Andamentos = botao(this, "Btn_Add_Andamentos", "Adicionar Vigilo (Andamentos)");
    Btn_Add_Andamentos->setToolTip(s("Adicionar"));
    // The manual key comes from an outside tool this installation does not have.
    Btn_GerarChave = botao(this, "Btn_GerarChave", "Gerar Chave Manual");
    Btn_GerarChave->setVisible(false);
    for (QPushButton* b : {Btn_Gravar, Btn_excluir, Btn_Add_Andamentos, Btn_GerarChave}) botoes->addWidget(b);
    raiz->addLayout(botoes);
    ui::conecta(Btn_Gravar, &QPushButton::clicked, this, [this] { Btn_GravarClick(); });
    ui::conecta(Btn_excluir, &QPushButton::clicked, this, [this] { Btn_excluirClick(); });
    ui::conecta(Btn_Add_Andamentos, &QPushButton::clicked, this, [this] { Btn_Add_AndamentosClick(); });
    ui::conecta(SB_Mostrar_Senha, &QToolButton::clicked, this, [this] { SB_Mostrar_SenhaClick(); });
    // Index -1 means no selection, which campos() turns into rule 0.
    ui::conecta(SB_LimpaRegra, &QToolButton::clicked, this, [this] { Cb_Regra->setCurrentIndex(-1); });
}

void TFrm_Config_Chave_Vigilo::CarregarConfigUsuario()
{
    db::Database& db = core::database();
    // 1. The password field starts blank: a blank keeps the stored one.
    if (const std::optional<LoginInstancia> l = LeLoginInstancia(db, m_ctx.dCodigo)) Edt_UsuarioTribunal->setText(l->usuario);
    // 2.
    Edt_NumProcesso->setText(publications::cnj::FormataNumeroCNJ(m_ctx.numero));
    Edt_Instancia->setText(QString::number(m_ctx.nivel));
    Edt_Chave->setText(m_ctx.chave);
    Edt_Sigla->setText(m_ctx.sigla);
    if (m_ctx.ultimoRecebimento.isValid())
        Edt_UltimoRecebimento->setText(m_ctx.ultimoRecebimento.toString(s("dd/MM/yyyy hh:mm:ss")));
    // 3.
    const publications::cnj::TribunalOrgao t = publications::cnj::DecodificaTribunalCNJ(m_ctx.numero);
    // Both parts present give "tribunal - orgao"; if either is empty the tribunal is shown alone,
    // without a dangling separator.
    Edt_Tribunal->setText(!t.tribunal.isEmpty() && !t.orgao.isEmpty() ? t.tribunal + s(" - ") + t.orgao : t.tribunal);
    // 4.
    const QList<RegraVigilo> regras = ListaRegrasVigilo(db);
    Cb_Regra->clear();
    // The rule's code travels as item data: findData below and campos() work with the code, not
    // with the name or the position in the list.
    for (const RegraVigilo& r : regras) Cb_Regra->addItem(r.nome, r.codigo);
    // A combo selects its first item when filled from empty. Resetting to -1 keeps that rule from
    // looking like the user's choice.
    Cb_Regra->setCurrentIndex(-1);
    // The rule is looked up by m_ctx.instancia, while Edt_Instancia shows m_ctx.nivel; the two
    // fields are not interchangeable.
    const int regra = RegraDoProcesso(db, publications::cnj::DigitosProcesso(m_ctx.numero), m_ctx.instancia);
    if (regra != 0) {
        Cb_Regra->setCurrentIndex(Cb_Regra->findData(regra));
        // An instance that already has a rule cannot change it or be added again from here. Saving
        // and deleting stay enabled.
        for (QWidget* w : std::initializer_list<QWidget*>{Cb_Regra, SB_LimpaRegra, Btn_Add_Andamentos}) w->setEnabled(false);
    } else if (regras.isEmpty()) {
        ui::error(s("Não existem regras do Vigilo criadas."));
    } else if (regras.size() == 1) {
        // With a single rule there is nothing to choose, so it is preselected and campos() sends
        // its code without a click.
        Cb_Regra->setCurrentIndex(0);
    }
    // 5.
    if (Cb_Regra->isEnabled()) Cb_Regra->setFocus();
    else Edt_NumProcesso->setFocus();
}

// Takes a snapshot of the edits for the three operations. Values that are not editable here, such
// as the instance code, reach them through m_ctx instead.
CamposChaveVigilo TFrm_Config_Chave_Vigilo::campos() const
{
    CamposChaveVigilo c;
    c.numero = Edt_NumProcesso->text();
    c.chave = Edt_Chave->text();
    c.sigla = Edt_Sigla->text();
    c.usuarioTribunal = Edt_UsuarioTribunal->text();
    // A revealed password shown in the field is the stored one: it stays.
    c.senhaDigitada = m_senhaVisivel ? QString() : Edt_SenhaTribunal->text();
    // 0 stands for no rule, the same value CarregarConfigUsuario tests for after RegraDoProcesso.
    c.regra = Cb_Regra->currentIndex() >= 0 ? Cb_Regra->currentData().toInt() : 0;
    return c;
}

void TFrm_Config_Chave_Vigilo::Btn_GravarClick()
{
    // A false result leaves the dialog open with everything the user typed.
    if (GravaChaveVigilo(core::database(), m_ctx, campos(), core::session().userCode)) accept();
}

void TFrm_Config_Chave_Vigilo::Btn_Add_AndamentosClick()
{
    // An addition that is already pending closes the dialog just like a new one. An unconfirmed
    // one leaves it open and unchanged, so the user can still correct the fields.
    switch (AdicionaProcessoVigilo(core::database(), m_ctx, campos(), core::session().userCode)) {
    case ResultadoAdicaoVigilo::SemRegra:
        // Loading may have disabled the combo, and a disabled widget cannot take the focus, so it
        // is enabled first.
        Cb_Regra->setEnabled(true);
        Cb_Regra->setFocus();
        break;
    case ResultadoAdicaoVigilo::NaoConfirmada:
        break;
    case ResultadoAdicaoVigilo::JaPendente:
    case ResultadoAdicaoVigilo::Adicionada:
        accept();
        break;
    }
}

void TFrm_Config_Chave_Vigilo::Btn_excluirClick()
{
    if (ExcluiChaveVigilo(core::database(), m_ctx, campos(), core::session().userCode)) accept();
}

void TFrm_Config_Chave_Vigilo::SB_Mostrar_SenhaClick()
{
    if (m_senhaVisivel) {
        m_senhaVisivel = false;
        // The text is cleared before masking, so the field returns to the blank state that keeps
        // the stored password. From here on campos() reads typed text again.
        Edt_SenhaTribunal->clear();
        Edt_SenhaTribunal->setEchoMode(QLineEdit::Password);
        return;
    }
    const std::optional<QString> senha = MostraSenhaInstancia(core::database(), m_ctx);
    // Without a password to show, the field keeps its masking and whatever was typed in it.
    if (!senha) return;
    m_senhaVisivel = true;
    Edt_SenhaTribunal->setEchoMode(QLineEdit::Normal);
    // This replaces a new password typed before the reveal; the user has to hide the stored one
    // and type the new one again.
    Edt_SenhaTribunal->setText(*senha);
}

} // namespace lavrix::monitoring
