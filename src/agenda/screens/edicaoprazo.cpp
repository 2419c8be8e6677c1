/*
 * Drives the browsing, inserting, editing, saving and deleting of a deadline shown in a panel.
 * m_registro holds the values: carrega and novo fill it and mostra sends it to the panel, while le
 * brings the panel's values back before a save or a calculation. m_estado decides which operations
 * are open. A series set by setSerie or the calculator is consumed by salva, and m_serie and
 * m_chaveCopia carry its progress over to the next novo.
 */
#include "agenda/screens/edicaoprazo.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/prazostore.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/listaspainel.h"
#include "agenda/rules/salvamentoprazo.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/painelregistroprazo.h"
#include "agenda/screens/tfrm_agenda_copia_advogado_add.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacalcagenda.h"

#include <QWidget>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametroEdicaoPrazo(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

} // namespace

EdicaoPrazo::EdicaoPrazo(PainelRegistroPrazo* painel, QWidget* dono) : QObject(dono), m_painel(painel), m_dono(dono)
{
    // Inside a series the missing copies are told and the copy dialog opened
    // for the run's key; the save goes on.
    m_avisos = new AvisosGravacao(this);
    // The dialog is modal, so this handler does not return until the user closes it. The deadline
    // it receives is read from the panel at that moment.
    connect(m_avisos, &AvisosGravacao::copiasPedidas, this, [this](const QString& texto, const QString& chave) {
        ui::warning(texto);
        TFrm_Agenda_Copia_Advogado_Add dialogo(chave, m_painel->prazoPara(), m_dono->window());
        dialogo.exec();
    });
}

QString EdicaoPrazo::instalacao() const { return core::datamGer().instalacao(); }

void EdicaoPrazo::carrega(int ident)
{
    // Starting from an empty record makes an ident of zero, or one that is not found, clear the
    // panel instead of leaving the former entry on it.
    m_registro = RegistroPrazo();
    if (ident > 0) {
        if (const std::optional<Prazo> lido = PrazoStore(core::database()).le(ident)) {
            m_registro.leTodo(*lido);
            m_registro.ident = ident;
            // Keeps the entry as it was read, apart from the values that the panel will change.
            m_registro.comoLido = lido;
        }
    }
    mostra();
}

void EdicaoPrazo::mostra()
{
    m_painel->mostra(m_registro);
    emit mostrado();
}

void EdicaoPrazo::le() { m_painel->le(m_registro); }

bool EdicaoPrazo::entraEdicao()
{
    // An entry already being edited or inserted passes at once, so the access checks and the audit
    // entry happen when the editing starts and not on later calls.
    if (m_estado != Estado::Navegando) return true;
    if (m_registro.ident <= 0) return false;
    const UsuarioPrazo usuario = m_usuario();
    const bool p7 = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaOutroSetorMervot), false);
    // The sector rule applies when the installation has it, the user lacks the access for other
    // sectors and is not under novaRegraPrazos. Both the folder's sector and the entry's unit must
    // then match the user's: with the same sector but another unit, the edit is refused.
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade) && !p7 && !usuario.novaRegraPrazos) {
        const QString setor = SetorDaPasta(core::database(), m_registro.valores.pasta);
        if (setor != usuario.setor || m_registro.valores.unidade != usuario.unidade) {
            ui::error(s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu."));
            return false;
        }
    }
    // The entry belongs to the lawyer recorded as its inserter; others need the administrator
    // access.
    if (m_registro.valores.advogadoOr != core::session().lawyerCode &&
        !ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false)) {
        ui::error(s("Voce não tem acesso para mudar dados de prazos colocados por outro usuario. Procure o usuario que "
                    "inseriu o prazo e peça a mudança"));
        return false;
    }
    // From here on the edit is granted. The copy key is emptied so that one left by an earlier
    // insertion does not travel with this save through opcoes.
    m_estado = Estado::Editando;
    m_chaveCopia.clear();
    audita(s("Alterar"));
    emit edicaoIniciada(m_registro.ident);
    return true;
}

void EdicaoPrazo::audita(const QString& operacao)
{
    // An entry without an ident yet is recorded with an empty one, and a missing status as 0.
    core::GravaSeg(s("TAgenda"), operacao, m_registro.ident > 0 ? QString::number(m_registro.ident) : QString(),
                   m_registro.valores.advogado, m_registro.valores.pasta, double(m_registro.valores.status.value_or(0)));
}

OpcoesGravacao EdicaoPrazo::opcoes()
{
    // Collected anew for each save, because the series, the copy key and the missing form fields
    // can change between two saves.
    OpcoesGravacao o;
    o.instalacao = instalacao();
    o.serie = m_serie;
    o.chaveCopia = m_chaveCopia;
    o.obrigarCopia = parametroEdicaoPrazo("ObrigarCopiaAdvPrazo");
    o.budgetHoras = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Budget_Horas"));
    o.statusCodMovs = m_painel->statusCodMovs();
    o.faltasFormulario = ui_common::FaltasCamposObrigatorios(m_dono, m_painel->registro(), s("Prazos"));
    o.avisos = m_avisos;
    return o;
}

std::optional<EdicaoPrazo::Salvo> EdicaoPrazo::salva()
{
    // The record must take the panel's values before anything else, or the save would store what
    // was there before the user typed.
    le();
    m_registro.inserindo = m_estado == Estado::Inserindo;
    const bool serie = m_serie.repetir;
    // The series request is passed along just when repetition is on; otherwise SalvaPrazo gets
    // none and the result is handled as a single entry.
    const ResultadoSalvamento r = SalvaPrazo(core::database(), m_registro, m_usuario(), opcoes(),
                                             serie ? std::optional<PedidoSerie>(m_pedidoSerie) : std::nullopt);
    if (!serie) {
        if (r.falha) {
            if (!r.falha->mensagem.isEmpty()) {
                if (r.falha->tipo == ui::PromptKind::Error)
                    ui::error(r.falha->mensagem);
                else
                    ui::warning(r.falha->mensagem);
            }
            // The copy dialog follows the message, and the save still ends as not done. The key
            // that copias creates stays in m_chaveCopia, so the next save carries it.
            if (r.falha->abreCopias) copias();
            return std::nullopt;
        }
        if (!r.erroBanco.isEmpty()) {
            ui::error(s("Não foi possível gravar o prazo.\r") + r.erroBanco);
            return std::nullopt;
        }
        m_chaveCopia = r.chaveCopia;
        return Salvo{r.idents, m_registro.inserindo, true};
    }
    // The calculator's run: this entry and the ones that follow it.
    m_serie = r.serie;
    m_chaveCopia = r.chaveCopia;
    // An interrupted run may have stored some entries. With 3 of 5 stored, the user is told so and
    // the caller gets the 3 idents marked as incomplete; with none stored, the result is empty, as
    // for a failed single save.
    if (!r.completa) {
        if (r.falha && r.falha->formulario)
            ui::error(r.falha->mensagem);
        else if (r.falha && !r.falha->mensagem.isEmpty())
            ui::warning(r.falha->mensagem);
        ui::warning(s("A repetição foi interrompida: ") + QString::number(r.idents.size()) + s(" de ") +
                    QString::number(m_pedidoSerie.quantidade) + s(" prazo(s) gravado(s)."));
        if (r.idents.isEmpty()) return std::nullopt;
    }
    return Salvo{r.idents, true, r.completa};
}

void EdicaoPrazo::setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo)
{
    m_pedidoSerie = pedido;
    // A quantity of zero or less switches the repetition off; the rest of the series state stays
    // as it was.
    m_serie.repetir = pedido.quantidade > 0;
    m_serie.copiasACadaPrazo = copiasACadaPrazo;
}

void EdicaoPrazo::definePrazoNovo(const QDateTime& quando)
{
    // The date is taken just for an entry being inserted, so a call during browsing or editing
    // leaves the panel as it is.
    if (m_estado != Estado::Inserindo || !quando.isValid()) return;
    m_painel->definePrazo(quando);
}

void EdicaoPrazo::novo(const QVariantMap& valores)
{
    m_registro = RegistroPrazo();
    m_registro.inserindo = true;
    const QDateTime agora = QDateTime::currentDateTime();
    m_registro.define(&Prazo::status, 0);
    m_registro.define(&Prazo::pasta, QString());
    m_registro.define(&Prazo::data, agora);
    m_registro.define(&Prazo::lido, 0);
    m_registro.define(&Prazo::advogadoOr, core::session().lawyerCode);
    m_registro.define(&Prazo::confirmarCumprimento, parametroEdicaoPrazo("CheckConfCumprimento") ? 1 : 0);
    if (!core::session().unit.isEmpty()) m_registro.define(&Prazo::unidade, core::session().unit);
    if (parametroEdicaoPrazo("DefaultAvisarAntes"))
        m_registro.define(&Prazo::avisoDias, core::datamGer().LeParametroInteiro(s("DefaultAvisarAntes")));
    // The installation's own number of days comes after the general parameter and replaces it.
    if (const AjusteAgenda* aviso = AjusteDaAgenda(instalacao(), DiferencaAgenda::AvisoDiasPadrao))
        m_registro.define(&Prazo::avisoDias, aviso->valor);
    // The caller's values come after the defaults, so a column given here wins over the one set
    // above.
    for (auto it = valores.begin(); it != valores.end(); ++it) m_registro.defineColuna(it.key(), it.value());
    // The copy key is reused when a running series is past its first entry, wants its copies asked
    // once and already has a key. In the other cases a new key is made, so the entries do not
    // share copies.
    if (!(m_serie.repetir && !m_serie.primeiro && !m_serie.copiasACadaPrazo && !m_chaveCopia.isEmpty()))
        m_chaveCopia = NovaChaveCopia(core::session().userCode, agora);
    // The user's own lawyer is the inserter where the installation says so;
    // the list may be locked while that lawyer is in it.
    m_inseridoPorFixo = false;
    const bool advogadoNaLista = m_painel->ofereceInseridoPor(core::session().lawyerCode);
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPeloUsuario)) {
        // This runs after the caller's values, so an inserter given among them is emptied too when
        // the session's lawyer is not in the list.
        if (!advogadoNaLista) m_registro.define(&Prazo::advogadoOr, QString());
        m_inseridoPorFixo = TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPorFixo) && advogadoNaLista;
    }
    // The state is set before mostra, so whoever listens to mostrado already finds the insertion
    // under way.
    m_estado = Estado::Inserindo;
    mostra();
}

bool EdicaoPrazo::apaga()
{
    bool pode = false;
    // Members of the group named by the installation may delete without the access check below.
    // The number is padded to two digits, so 7 is compared as "07". A lawyer without a group
    // becomes "XX", which no number can equal.
    if (const AjusteAgenda* grupoQueApaga = AjusteDaAgenda(instalacao(), DiferencaAgenda::GrupoApagaPrazo)) {
        QString grupo = GrupoDoAdvogado(core::database(), core::session().lawyerCode);
        if (grupo.isEmpty()) grupo = s("XX");
        pode = grupo == QString::number(grupoQueApaga->valor).rightJustified(2, QLatin1Char('0'));
    }
    if (!pode) {
        // For users outside that group, the installation decides which access code is asked.
        const QString codigo = TemAjusteAgenda(instalacao(), DiferencaAgenda::CodigoProprioApagaPrazo)
                                   ? QString::fromLatin1(core::access::AgendaApagaPrazoSarvek)
                                   : QString::fromLatin1(core::access::AgendaApagaPrazo);
        if (!ui_common::acessoPermitido(codigo, true)) return false;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return false;
    // Written after the user confirms and before the delete is tried, from the values still in the
    // record.
    audita(s("Apagar"));
    try {
        ServicoPrazos(core::database()).apaga(m_registro.ident);
    } catch (const db::DbError& e) {
        // A database error is shown and answered with false, so the caller can tell it from a
        // finished delete.
        ui::error(s("Não foi possível apagar o prazo.\r") + e.text());
        return false;
    }
    return true;
}

void EdicaoPrazo::copias()
{
    if (m_estado != Estado::Inserindo) return;
    // The key is made on demand and kept, so the copies chosen in the dialog and the later save
    // refer to the same one.
    if (m_chaveCopia.isEmpty()) m_chaveCopia = NovaChaveCopia(core::session().userCode, QDateTime::currentDateTime());
    TFrm_Agenda_Copia_Advogado_Add dialogo(m_chaveCopia, m_painel->prazoPara(), m_dono->window());
    dialogo.exec();
}

// The deadline calculator (its own subsystem) opens by name, once, and
// answers through its interface.
void EdicaoPrazo::calculadora(bool listaAtiva)
{
    // While browsing, the calculator opens just for a caller that reports an active list.
    if (!listaAtiva && m_estado == Estado::Navegando) return;
    // The screen is held as a plain widget, so its interface is recovered by a cast. If the screen
    // is gone or was not opened yet, a new one is created and kept for the next call.
    ui_common::TelaCalcAgenda* calc = m_calculadora ? dynamic_cast<ui_common::TelaCalcAgenda*>(m_calculadora.data()) : nullptr;
    if (!calc) {
        m_calculadora = ui_common::createScreenWith(s("Tform_Calc_Agenda"), m_dono->window(), calc);
        if (!m_calculadora) return;
    }
    // The calculator starts from the two dates in the record, which must first match what the
    // panel shows.
    le();
    const std::optional<ui_common::EscolhaCalculoPrazo> e =
        calc->AbreExt(m_painel->prazoPara(), m_painel->nomePrazoPara(), m_registro.valores.data,
                      m_registro.valores.dataPrazo);
    if (!e) return;
    // A choice made while browsing has to pass the edit checks first; if they refuse, it is
    // dropped and the panel stays unchanged.
    if (m_estado == Estado::Navegando && !entraEdicao()) return;
    const std::optional<QDateTime> hora = core::TextoParaDataHora(m_horaPadrao);
    QDateTime prazo;
    // Without a standard time, a choice with a quantity starts at the calculation base, and one
    // without takes the calendar date as it is. With a standard time, the calendar's day gets that
    // hour: 10 March and 18:00 give 10 March at 18:00.
    if (!hora)
        prazo = e->quantidade > 0 ? e->baseCalculo : e->dataCalendario;
    else
        prazo = QDateTime(e->dataCalendario.date(), hora->time());
    if (prazo.isValid()) m_painel->definePrazo(prazo);
    // A choice without a quantity leaves an earlier series request untouched. With one, the
    // request is stored, but the repetition runs only if the user also asked to duplicate.
    if (e->quantidade > 0) {
        m_pedidoSerie = PedidoSerie{e->quantidade, e->passo, e->tipoSoma};
        m_serie.repetir = e->duplicar;
        m_serie.copiasACadaPrazo = e->copiasACadaPrazo;
    }
}

} // namespace lavrix::agenda
