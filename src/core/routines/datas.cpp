#include "core/routines/datas.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <QMutex>
#include <functional>
#include <QRegularExpression>

namespace lavrix::core {

namespace {

QMutex g_formatoMutex;
QString g_formatoData = QStringLiteral("dd/MM/yyyy");

const QString kTituloAtencao = QStringLiteral("** ATENÇÃO **");

QString nomeMes(int mes, const char* const (&nomes)[12])
{
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf8(nomes[mes - 1]);
}

int anoDoisDigitos(int aa)
{
    // Years of two digits fall within the fifty years before today and the
    // fifty after.
    const int limite = QDate::currentDate().year() - 50;
    int ano = limite / 100 * 100 + aa;
    if (ano < limite) ano += 100;
    return ano;
}

std::optional<QTime> leHora(const QString& h, const QString& m, const QString& s)
{
    const QTime t(h.toInt(), m.toInt(), s.isEmpty() ? 0 : s.toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

QDateTime paraDataHora(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    return v.toDateTime();
}

bool pergunta(const QString& rotulo, const QDateTime& data)
{
    return ui::confirm(QStringLiteral("ATENÇÃO!!! Confirma realmente ") + rotulo + QStringLiteral(" em ") +
                           data.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?"),
                       kTituloAtencao, ui::PromptKind::Warning);
}

// Steps 2 to 4 of the date-entry check. `checaAlteracao` is false when the
// date did not change on an edited record (past and block skip it).
bool verificaPassos(const QString& rotulo, bool checaPassada, bool checaBloqueio, const QDateTime& data,
                    bool checaFutura, bool checaAlteracao, const RegrasDataPassada& r)
{
    const QDate hoje = r.agora.date();
    if (checaPassada && checaAlteracao && r.alertarPassada && data.date().addDays(r.diasPassada) < hoje) {
        if (!pergunta(rotulo, data)) return false;
    }
    if (checaBloqueio && checaAlteracao && r.bloquearPassada && data.date().addDays(r.diasBloqueio) < hoje) {
        if (r.podeRetroativa) {
            if (!pergunta(rotulo, data)) return false;
        } else {
            ui::information(QStringLiteral("ATENÇÃO!!! ") + rotulo + QStringLiteral(" é menor do que ") +
                            hoje.addDays(-r.diasBloqueio).toString(QStringLiteral("dd/MM/yyyy")) +
                            QStringLiteral("\nVocê não tem permissão para inserir datas retroativas") +
                            (r.diasBloqueio > 0 ? QStringLiteral(" com mais de %1 dias").arg(r.diasBloqueio)
                                                : QString()) +
                            QStringLiteral("."));
            return false;
        }
    }
    if (checaFutura && r.alertarFutura && data > r.agora.addDays(r.diasFutura)) {
        if (!pergunta(rotulo, data)) return false;
    }
    return true;
}

bool muitoAntiga(const QString& rotulo, const QDateTime& data)
{
    if (data.isValid() && data.date() < DiaZero()) {
        ui::error(QStringLiteral("ATENÇÃO!!! A data preenchida no campo ") + rotulo + QStringLiteral(" é muito antiga!"));
        return true;
    }
    return false;
}

} // namespace

// --- holidays -----------------------------------------------------------------

Feriados Feriados::carrega(db::Database& db)
{
    return lidoNaExecucao(db, "Feriados", QString(), [&] {
        Feriados f;
        db::Query q = db.query(QStringLiteral("SELECT Dia, Mes FROM Rirod_Feriados"));
        q.exec();
        while (q.next()) f.adiciona(q.toInt(QStringLiteral("Dia")), q.toInt(QStringLiteral("Mes")));
        return f;
    });
}

// --- working days -------------------------------------------------------------

namespace {

using EhFeriadoFn = std::function<bool(const QDate&)>;

EhFeriadoFn da(const Feriados& f)
{
    return [&f](const QDate& d) { return f.contem(d); };
}

EhFeriadoFn doSistema()
{
    return [](const QDate& d) { return datamGer().EhFeriado(d); };
}

bool util(const QDate& data, const EhFeriadoFn& feriado) { return data.isValid() && data.dayOfWeek() <= 5 && !feriado(data); }

QDate proximoUtil(const QDate& data, const EhFeriadoFn& feriado)
{
    QDate d = data;
    while (d.isValid() && !util(d, feriado)) d = d.addDays(1);
    return d;
}

QDate prorrogados(int n, const QDate& data, const EhFeriadoFn& feriado)
{
    QDate r = data.addDays(n);
    for (int i = 1; i <= n; ++i)
        if (!util(data.addDays(i), feriado)) r = r.addDays(1);
    return r;
}

QDate subtrai(int n, bool recuar, const QDate& data, const EhFeriadoFn& feriado)
{
    QDate r = data.addDays(-n);
    if (recuar)
        while (r.isValid() && !util(r, feriado)) r = r.addDays(-1);
    return r;
}

QDate andaDiasUteis(int n, const QDate& data, const EhFeriadoFn& feriado, int passo)
{
    if (n <= 0 || !data.isValid()) return data;
    QDate r = data;
    for (int contados = 0; contados < n;) {
        r = r.addDays(passo);
        if (util(r, feriado)) ++contados;
    }
    return r;
}

} // namespace

bool DiaUtil(const QDate& data, const Feriados& feriados) { return util(data, da(feriados)); }
bool DiaUtil(const QDate& data) { return util(data, doSistema()); }
QDate ProximoDiaUtil(const QDate& data, const Feriados& feriados) { return proximoUtil(data, da(feriados)); }
QDate ProximoDiaUtil(const QDate& data) { return proximoUtil(data, doSistema()); }
QDate IncrementaDias(int n, const QDate& data) { return data.addDays(n); }
QDate SomaDiasProrrogados(int n, const QDate& data, const Feriados& feriados) { return prorrogados(n, data, da(feriados)); }
QDate SomaDiasProrrogados(int n, const QDate& data) { return prorrogados(n, data, doSistema()); }
QDate SubtraiDias(int n, bool recuar, const QDate& data, const Feriados& feriados)
{
    return subtrai(n, recuar, data, da(feriados));
}
QDate SubtraiDias(int n, bool recuar, const QDate& data) { return subtrai(n, recuar, data, doSistema()); }
QDate AvancaDiasUteis(int n, const QDate& data, const Feriados& feriados) { return andaDiasUteis(n, data, da(feriados), 1); }
QDate AvancaDiasUteis(int n, const QDate& data) { return andaDiasUteis(n, data, doSistema(), 1); }
QDate RecuaDiasUteis(int n, const QDate& data, const Feriados& feriados) { return andaDiasUteis(n, data, da(feriados), -1); }
QDate RecuaDiasUteis(int n, const QDate& data) { return andaDiasUteis(n, data, doSistema(), -1); }

QDate IncrementaMeses(int n, const QDate& data) { return data.addMonths(n); }

int PeriodosEntre(int periodo, const QDate& de, const QDate& ate)
{
    if (!de.isValid() || !ate.isValid()) return 0;
    switch (periodo) {
    case 0:
        return int(de.daysTo(ate));
    case 1:
        return (ate.year() - de.year()) * 12 + (ate.month() - de.month());
    case 2:
        return ate.year() - de.year();
    default:
        return 0;
    }
}

// --- typed dates and times ----------------------------------------------------

QDate DiaZero() { return QDate(1899, 12, 30); }

std::optional<QDateTime> TextoParaDataHora(const QString& texto)
{
    static const QRegularExpression dataRe(QStringLiteral(
        "^\\s*(\\d{1,2})/(\\d{1,2})(?:/(\\d{4}|\\d{2}))?(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    static const QRegularExpression horaRe(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    if (const auto m = horaRe.match(texto); m.hasMatch()) {
        const auto t = leHora(m.captured(1), m.captured(2), m.captured(3));
        if (!t) return std::nullopt;
        return QDateTime(DiaZero(), *t);
    }
    const auto m = dataRe.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    int ano = QDate::currentDate().year();
    if (!m.captured(3).isEmpty()) ano = m.captured(3).size() == 2 ? anoDoisDigitos(m.captured(3).toInt()) : m.captured(3).toInt();
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    QTime t(0, 0);
    if (!m.captured(4).isEmpty()) {
        const auto h = leHora(m.captured(4), m.captured(5), m.captured(6));
        if (!h) return std::nullopt;
        t = *h;
    }
    return QDateTime(d, t);
}

bool DataValida(const QString& texto, bool brancoPermitido, bool antigasPermitidas)
{
    const QString digitos = ApenasNumeros(texto);
    if (!brancoPermitido && digitos.size() < 8) return false;
    if (digitos.isEmpty()) return true;
    const auto dt = TextoParaDataHora(texto);
    if (!dt || dt->date() == DiaZero()) return false;
    return antigasPermitidas || dt->date() >= QDate(1900, 1, 1);
}

QString CompletaDataHora(const QString& texto, int tipo, const QString& hora, const QDateTime& agora)
{
    if (!TemDigito(texto)) return texto;
    QTime tempo = agora.time();
    if (TemDigito(hora))
        if (const auto dt = TextoParaDataHora(hora); dt && dt->date() == DiaZero()) tempo = dt->time();
    const QString dia = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
    QString referencia;
    switch (tipo) {
    case HoraMinuto: referencia = tempo.toString(QStringLiteral("HH:mm")); break;
    case HoraMinutoSegundo: referencia = tempo.toString(QStringLiteral("HH:mm:ss")); break;
    case DataHora: referencia = dia + QLatin1Char(' ') + tempo.toString(QStringLiteral("HH:mm")); break;
    case DataHoraSegundo: referencia = dia + QLatin1Char(' ') + tempo.toString(QStringLiteral("HH:mm:ss")); break;
    default: referencia = dia; break;
    }
    const bool comHora = tipo == DataHora || tipo == DataHoraSegundo;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('_')) continue;
        // The blank between the date and the time is typed, not missing.
        if (comHora && c == QLatin1Char(' ') && i + 3 < texto.size() && texto.at(i + 3) == QLatin1Char(':')) continue;
        return texto.left(i) + referencia.mid(i);
    }
    if (texto.size() < 10) return texto + referencia.mid(texto.size());
    return texto;
}

QString CompletaDataHora(const QString& texto, int tipo, const QString& hora)
{
    return CompletaDataHora(texto, tipo, hora, QDateTime::currentDateTime());
}

bool HoraValida(const QString& texto)
{
    if (!TemDigito(texto)) return true;
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto m = re.match(texto);
    return m.hasMatch() && leHora(m.captured(1), m.captured(2), m.captured(3)).has_value();
}

bool AvisaDataInvalida(const QString& texto)
{
    if (TextoParaDataHora(texto)) return true;
    ui::error(QStringLiteral("Data inválida!"));
    return false;
}

QString DataHoraCompacta(const QDateTime& momento) { return momento.toString(QStringLiteral("ddMMyyhhmmss")); }

QString DataISOParaBR(const QString& texto)
{
    if (texto.size() < 10 || texto.at(4) != QLatin1Char('-')) return texto;
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4);
}

int HoraEmMinutos(const QString& texto)
{
    bool okH = false, okM = false;
    const int h = texto.mid(0, 2).toInt(&okH);
    const int m = texto.mid(3, 2).toInt(&okM);
    return okH && okM ? h * 60 + m : 0;
}

QString SomaHoras(const QString& a, const QString& b)
{
    static const QRegularExpression re(QStringLiteral("^(\\d+):(\\d+):(\\d+)$"));
    const auto ma = re.match(a.trimmed());
    const auto mb = re.match(b.trimmed());
    qint64 h = 0, m = 0, s = 0;
    if (ma.hasMatch() && mb.hasMatch()) {
        s = ma.captured(3).toLongLong() + mb.captured(3).toLongLong();
        m = ma.captured(2).toLongLong() + mb.captured(2).toLongLong() + s / 60;
        h = ma.captured(1).toLongLong() + mb.captured(1).toLongLong() + m / 60;
        s %= 60;
        m %= 60;
    }
    auto dois = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return dois(h) + QLatin1Char(':') + dois(m) + QLatin1Char(':') + dois(s);
}

namespace {
QString minutosRestantes(int minutos)
{
    QString m = FormataValor(2, 0, minutos % 60);
    if (m.startsWith(QLatin1Char(' '))) m[0] = QLatin1Char('0');
    return m;
}
} // namespace

QString MinutosEmHora(int minutos)
{
    return QString::number(minutos / 60).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') + minutosRestantes(minutos);
}

QString TotalMinutosEmHoras(int minutos)
{
    const int horas = minutos / 60;
    const int digitos = int(QString::number(qAbs(horas)).size());
    const int largura = digitos >= 5 ? digitos : 4;
    return FormataValor(largura, 0, horas) + QLatin1Char(':') + minutosRestantes(minutos);
}

QString DiaDaSemana(const QDate& data)
{
    static const char* const nomes[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    if (!data.isValid()) return {};
    return QString::fromUtf8(nomes[data.dayOfWeek() % 7]);
}

QString MesPortugues(int mes)
{
    static const char* const nomes[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                          "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return nomeMes(mes, nomes);
}

QString MesIngles(int mes)
{
    static const char* const nomes[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return nomeMes(mes, nomes);
}

QString MesInglesFatura(int mes) { return MesIngles(mes); }

QString MesEspanhol(int mes)
{
    static const char* const nomes[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                          "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return nomeMes(mes, nomes);
}

QDateTime DataServidor(db::Database& db)
{
    db::Query q = db.query(QStringLiteral("SELECT ") + db.dialect().now() + QStringLiteral(" AS agora"));
    q.exec();
    q.next();
    return q.dateTime(QStringLiteral("agora"));
}

QDateTime DataServidor() { return DataServidor(database()); }

// --- date-entry warnings --------------------------------------------------------

bool PodeInserirDataRetroativa() { return VerificaAcesso(QLatin1String(access::AgendaDataPassada), false); }

RegrasDataPassada LeRegrasDataPassada()
{
    TDatam_Ger& dm = datamGer();
    RegrasDataPassada r;
    r.alertarPassada = dm.LeParametroLogico(QStringLiteral("AlertarDataPassada"));
    r.diasPassada = dm.LeParametroInteiro(QStringLiteral("AlertarDataPassada"));
    r.bloquearPassada = dm.LeParametroLogico(QStringLiteral("BloquearDataPassadaPrazo"));
    r.diasBloqueio = dm.LeParametroInteiro(QStringLiteral("BloquearDataPassadaPrazo"));
    r.alertarFutura = dm.LeParametroLogico(QStringLiteral("AlertarDataFutura"));
    r.diasFutura = dm.LeParametroInteiro(QStringLiteral("AlertarDataFutura"));
    r.podeRetroativa = PodeInserirDataRetroativa();
    r.agora = QDateTime::currentDateTime();
    return r;
}

bool VerificaDataPassadaCampo(const CampoData& campo, bool checaPassada, bool checaBloqueio, bool checaFutura,
                              const RegrasDataPassada& regras)
{
    if (!campo.valor.isValid() || campo.valor.isNull()) return true;
    const QDateTime data = paraDataHora(campo.valor);
    if (muitoAntiga(campo.rotulo, data)) return false;
    const bool alterada = campo.inserindo || campo.valorAntigo.isNull() || !campo.valorAntigo.isValid() ||
                          paraDataHora(campo.valorAntigo) != data;
    return verificaPassos(campo.rotulo, checaPassada, checaBloqueio, data, checaFutura, alterada, regras);
}

bool VerificaDataPassada(const QString& rotulo, bool checaPassada, bool checaBloqueio, const QDateTime& data,
                         bool checaFutura, const RegrasDataPassada& regras)
{
    if (muitoAntiga(rotulo, data)) return false;
    if (!data.isValid() || data.date() <= DiaZero()) return true;
    return verificaPassos(rotulo, checaPassada, checaBloqueio, data, checaFutura, true, regras);
}

bool VerificaDataPassadaCampo(const CampoData& campo, bool checaPassada, bool checaBloqueio, bool checaFutura)
{
    return VerificaDataPassadaCampo(campo, checaPassada, checaBloqueio, checaFutura, LeRegrasDataPassada());
}

bool VerificaDataPassada(const QString& rotulo, bool checaPassada, bool checaBloqueio, const QDateTime& data,
                         bool checaFutura)
{
    return VerificaDataPassada(rotulo, checaPassada, checaBloqueio, data, checaFutura, LeRegrasDataPassada());
}

void AjustaFormatoData() { DefineFormatoData(QStringLiteral("dd/MM/yyyy")); }

QString LeFormatoData()
{
    QMutexLocker l(&g_formatoMutex);
    return g_formatoData.left(19);
}

void DefineFormatoData(const QString& formato)
{
    QMutexLocker l(&g_formatoMutex);
    g_formatoData = formato;
}

QString ConverteFormatoData(const QString& data, const QString& formato)
{
    QString t = data;
    t.replace(QStringLiteral("//"), QStringLiteral("/"));
    const QString f = formato.toLower();
    if (t.isEmpty() || f == QLatin1String("dd/mm/yyyy")) return t;
    QString semBrancos = t;
    semBrancos.remove(QLatin1Char(' '));
    const QStringList p = semBrancos.split(QLatin1Char('/'));
    if (p.size() != 3) return t;
    const QString& d = p[0];
    const QString& m = p[1];
    const QString& y = p[2];
    auto semZero = [](const QString& s) {
        bool ok = false;
        const int v = s.toInt(&ok);
        return ok ? QString::number(v) : s;
    };
    if (f == QLatin1String("mm/dd/yyyy")) return m + QLatin1Char('/') + d + QLatin1Char('/') + y;
    if (f == QLatin1String("yyyy/mm/dd")) return y + QLatin1Char('/') + m + QLatin1Char('/') + d;
    if (f == QLatin1String("yyyy/dd/mm")) return y + QLatin1Char('/') + d + QLatin1Char('/') + m;
    if (f == QLatin1String("mm.dd.yyyy")) return m + QLatin1Char('.') + d + QLatin1Char('.') + y;
    if (f == QLatin1String("yyyy.mm.dd")) return y + QLatin1Char('.') + m + QLatin1Char('.') + d;
    if (f == QLatin1String("yyyy.dd.mm")) return y + QLatin1Char('.') + d + QLatin1Char('.') + m;
    if (f == QLatin1String("d/m/yy")) return semZero(d) + QLatin1Char('/') + semZero(m) + QLatin1Char('/') + y.mid(2, 2);
    if (f == QLatin1String("d/m/yyyy")) return semZero(d) + QLatin1Char('/') + semZero(m) + QLatin1Char('/') + y;
    if (f == QLatin1String("m/d/yyyy")) return semZero(m) + QLatin1Char('/') + semZero(d) + QLatin1Char('/') + y;
    if (f == QLatin1String("d/mm/yyyy")) return semZero(d) + QLatin1Char('/') + m + QLatin1Char('/') + y;
    return t;
}

QDateTime TextoParaData(const QString& texto, const QDateTime& padrao)
{
    const QString formato = LeFormatoData();
    if (formato.toLower() == QLatin1String("dd/mm/yyyy")) {
        const auto dt = TextoParaDataHora(texto);
        return dt ? *dt : padrao;
    }
    // Qt writes months "M" and minutes "m".
    QString qtFormato = formato;
    qtFormato.replace(QLatin1Char('m'), QLatin1Char('M'));
    const QDate d = QDate::fromString(ConverteFormatoData(texto, formato), qtFormato);
    return d.isValid() ? d.startOfDay() : padrao;
}

bool DataAnteriorHoje(const QDate& data) { return data < DataServidor().date(); }

QString DataInicioPesquisa(int n, const QDateTime& base)
{
    const QDate d = base.date();
    if (n > 0) return d.addDays(-n).toString(QStringLiteral("dd/MM/yyyy"));
    if (n == 0) return d.toString(QStringLiteral("dd/MM/yyyy"));
    return QStringLiteral("01/") + d.toString(QStringLiteral("MM/yyyy"));
}

QString DataInicioPesquisa(int n)
{
    QDateTime base;
    try {
        base = DataServidor();
    } catch (const std::exception&) {
        base = QDateTime::currentDateTime();
    }
    if (!base.isValid()) base = QDateTime::currentDateTime();
    return DataInicioPesquisa(n, base);
}

} // namespace lavrix::core
