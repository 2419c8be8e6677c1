/*
 * Works out what the agenda listing shows for an entry: its texts, the period of a calendar
 * choice, the status marks, whether a row is visible, cell colours and button states. The
 * functions keep no state here and receive today's date as an argument where they need it. Status
 * follows the numbering that StatusExt puts into words, and differences between installations are
 * asked through TemAjusteAgenda. CoresCelulaAgenda compares texts that PrazoHoje produces, so the
 * two must change together.
 */
#include "agenda/rules/listagemagenda.h"

#include "agenda/rules/ajusteagenda.h"
#include "core/routines/flagprazo.h"
#include "platform/text/texthelpers.h"

#include <functional>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
QString dataTexto(const QDateTime& d) { return d.isValid() ? d.date().toString(s("dd/MM/yyyy")) : QString(); }
} // namespace

QString FlagPrazo(int status, const QDateTime& dataPrazo, int avisoDias, const QDate& hoje)
{
    // A status the listing does not know gets no flag.
    if (status < 0 || status > 2) return {};
    return core::FlagPrazo(status, dataPrazo.date(), avisoDias, hoje);
}

QString PrazoHoje(int status, const QDateTime& dataPrazo, const QDate& hoje)
{
    if (!dataPrazo.isValid()) return {};
    if (status != 0) return dataTexto(dataPrazo);
    // With today at 10 March, the 10th gives "Hoje", the 11th "Amanhã", the 15th "5", and the 8th,
    // already past, its full date.
    const qint64 dias = hoje.daysTo(dataPrazo.date());
    if (dias == 0) return s("Hoje");
    if (dias == 1) return s("Amanhã");
    if (dias >= 2) return QString::number(dias);
    return dataTexto(dataPrazo);
}

QString Cumpriu(int status, const QString& execucao)
{
    switch (status) {
    // An active entry shows its execution state, but a merely created one shows nothing.
    case 0: return execucao == QLatin1String("Criado") ? QString() : execucao;
    case 1: return execucao == QLatin1String("Glosado") ? s("Glosado") : s("Cumprido");
    case 2: return s("A Conf.");
    default: return {};
    }
}

QString StatusExt(int status)
{
    switch (status) {
    case 0: return s("Ativo");
    case 1: return s("Inativo");
    case 2: return s("Confirmar");
    default: return {};
    }
}

QString TipoOS(const QVariant& agEos) { return !agEos.isNull() && agEos.toInt() == 1 ? s("Prov./OS") : QString(); }

QString NumProcAtual(const QString& numPrc1, const QString& numPrc2, const QString& numPrc3)
{
    // Tried from the third number back to the first; one made of blanks is passed over.
    for (const QString& n : {numPrc3, numPrc2, numPrc1})
        if (!n.trimmed().isEmpty()) return n;
    return {};
}

QString DescricaoExt(const QString& advogado, const QString& descricao) { return advogado + s(" - ") + descricao; }

QString ClienteCalc(const QString& razao, const QString& clienteExt, bool litis, const QString& instalacao,
                    const std::function<QString()>& razaoPasta)
{
    QString nome = TemAjusteAgenda(instalacao, DiferencaAgenda::CodigosExternos) ? clienteExt : razao;
    if (litis && !nome.isEmpty()) nome = s("Litisconsorcio: ") + nome + s(" e outros");
    // The callback runs when no name was found, so its cost is spared otherwise. Its name does not
    // get the "Litisconsorcio" wording, which is applied above.
    if (nome.isEmpty() && razaoPasta) nome = razaoPasta();
    return nome;
}

QPair<QDate, QDate> PeriodoCalendario(Calendario escolha, const QDate& d, const QDate& hoje)
{
    switch (escolha) {
    case Calendario::Dia:
    case Calendario::Manual: return {d, d};
    case Calendario::SeteDias: return {d, d.addDays(7)};
    case Calendario::Semana: {
        // Qt counts Monday as 1, so a Wednesday (3) goes back two days.
        const QDate segunda = d.addDays(1 - d.dayOfWeek());
        return {segunda, segunda.addDays(6)};
    }
    case Calendario::QuinzeDias: return {d, d.addDays(15)};
    case Calendario::TrintaDias: return {d, d.addDays(30)};
    case Calendario::Mes: return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    case Calendario::Ano: return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    // Counts from today, not from the chosen day, and ends yesterday; 1900 serves as an open
    // start.
    case Calendario::Atrasados: return {QDate(1900, 1, 1), hoje.addDays(-1)};
    }
    return {d, d};
}

MarcasStatus AplicaMarcaStatus(MarcasStatus m, int item, bool marcado)
{
    switch (item) {
    case 0: m.ativos = marcado; break;
    case 1: m.inativos = marcado; break;
    case 2: m.aConfirmar = marcado; break;
    case 3:
        m.todos = marcado;
        if (marcado) m.ativos = m.inativos = m.aConfirmar = false;
        break;
    default: return m;
    }
    if (m.ativos || m.inativos || m.aConfirmar)
        m.todos = false;
    else if (!m.todos)
        m.ativos = true;
    return m;
}

bool LinhaVisivel(const std::optional<core::RegrasPerfil::RegraCliente>& regraCliente, const QVariant& cliente,
                  const QVariant& agEos, int status, bool todos, bool inativos)
{
    if (regraCliente && !cliente.isNull()) {
        // An entry without a client passes the rule. A negated rule hides the listed codes, a
        // plain one hides the others.
        const bool consta = regraCliente->codigos.contains(cliente.toString());
        if (regraCliente->negada ? consta : !consta) return false;
    }
    // Comes after the client rule, so these entries escape the status filter but not the rule.
    if (agEos.isNull() || agEos.toInt() == 1) return true;
    if (todos || inativos) return true;
    return status != 1;
}

QColor CorEstrategica(const QString& texto)
{
    if (texto == QLatin1String("#800080")) return QColor(128, 0, 128);
    if (texto == QLatin1String("#808000")) return QColor(128, 128, 0);
    if (texto == QLatin1String("#008080")) return QColor(0, 128, 128);
    if (texto == QLatin1String("#008000")) return QColor(0, 128, 0);
    // In this "$" form the bytes run blue, green, red: 7C is 124, 9C is 156 and 83 is 131, hence
    // the reversed order in QColor.
    if (texto == QLatin1String("$7C9C83")) return QColor(131, 156, 124);
    return QColor(0, 0, 0);
}

CoresCelula CoresCelulaAgenda(const QString& instalacao, const CelulaAgenda& c, const QColor& corEstrategica)
{
    CoresCelula out;
    out.negrito = c.coluna == QLatin1String("Prazo") || c.coluna == QLatin1String("Prazo_Hoje");
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::CoresPeloPrazoDoDia)) {
        if (c.coluna == QLatin1String("Prazo_Hoje")) {
            if (c.prazoHoje == QLatin1String("Hoje")) out = {QColor(255, 160, 66), QColor(Qt::white), true};
            else if (c.prazoHoje == QStringLiteral("Amanhã")) out = {QColor(251, 254, 146), QColor(Qt::black), true};
            else if (c.prazoHoje == QLatin1String("2")) out = {QColor(128, 255, 128), QColor(Qt::black), true};
        }
        if (c.linhaVisual % 2 == 1) out.fundo = QColor(230, 230, 230);
    } else if (TemAjusteAgenda(instalacao, DiferencaAgenda::CelulasEmNegrito)) {
        out.negrito = true;
    } else {
        out.fundo = QColor(Qt::white);
        out.texto = QColor(Qt::black);
        if (!TemAjusteAgenda(instalacao, DiferencaAgenda::SemCoresDoFlag)) {
            const core::CorFlagPrazo cor = core::CorDoFlagPrazo(c.flag, QColor(192, 192, 192));
            out.texto = cor.texto;
            if (cor.negrito) out.negrito = true;
            // An empty text must be excluded first, since toInt would read it as 0 and colour the
            // cell blue.
            if (!c.statusCorrespondente.isNull() && c.statusCorrespondente.toString() != QString()) {
                if (c.statusCorrespondente.toInt() == 0) out.fundo = QColor(24, 137, 220);
                else if (c.statusCorrespondente.toInt() == 1) out.fundo = QColor(Qt::yellow);
            }
        }
    }
    // Applied last, so the strategic colour wins over the backgrounds set above.
    if (c.estrategico && corEstrategica.isValid()) out.fundo = corEstrategica;
    return out;
}

BotoesLeitura EstadoBotoesLeitura(const EntradaLeitura& e, BotoesLeitura b)
{
    // The empty test keeps a user without a lawyer code from matching an entry without one.
    const bool responsavel = !e.advogadoUsuario.isEmpty() && e.advogadoUsuario == e.advogado;
    // This case returns at once, so the read buttons keep the state passed in b.
    if (e.status > 0 && (e.acessoGlosa || (!e.advogadoUsuario.isEmpty() && e.advogadoUsuario == e.advogadoOr)) && e.agEos == 1) {
        b.glosarHabilitado = true;
        return b;
    }
    b.lidoHabilitado = responsavel && !e.lido && e.status == 0;
    if (e.status != 0) return b;
    const bool podeMarcar = responsavel || e.administrador;
    if (e.lido && e.execucao == QLatin1String("Em Execucao")) {
        // Turning back to unread takes both the right to mark and marcarNaoLido; otherwise both
        // buttons are disabled and their visibility stays as passed in.
        if (!podeMarcar || !e.marcarNaoLido) {
            b.lidoHabilitado = b.naoLidoHabilitado = false;
        } else {
            b.naoLidoVisivel = b.naoLidoHabilitado = true;
            b.lidoVisivel = b.lidoHabilitado = false;
        }
    } else if (!e.lido) {
        if (!podeMarcar) {
            b.lidoHabilitado = b.naoLidoHabilitado = false;
        } else {
            b.naoLidoVisivel = b.naoLidoHabilitado = false;
            b.lidoVisivel = b.lidoHabilitado = true;
        }
    }
    return b;
}

} // namespace lavrix::agenda
