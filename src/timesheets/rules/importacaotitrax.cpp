/*
 * Reads a time tracker's text export line by line and stores each period as a priced time sheet. A
 * quoted line sets the client, a period line fills the entry, and the first text line after it
 * completes and saves it; further text lines update the saved entry. A pending entry is also saved
 * when a new one starts or the file ends. Prices are worked out here, so GravaFicha is called
 * without its checks and valuation. A bad period or failed save ends the run, while a value too
 * long for its column is only listed.
 */
#include "timesheets/rules/importacaotitrax.h"

#include "timesheets/rules/revisaoficha.h"
#include "timesheets/rules/valorficha.h"

#include "core/files/registrotransferencia.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lavrix::timesheets {

namespace {

void acrescentaNotaTitrax(FichaTempo& f, const QString& nota)
{
    f.hist += QLatin1Char('\n') + nota;
    f.obs += QLatin1Char('\n') + nota;
}

// A period such as "01/02/2024 08:00-01/02/2024 09:30" has four slashes and a hyphen, well over
// the two separators asked for.
bool linhaDePeriodo(const QString& linha)
{
    int separadores = 0;
    for (QChar c : linha)
        if (c == QLatin1Char('-') || c == QLatin1Char('/')) ++separadores;
    return separadores >= 2;
}

// The run's state: the entry being filled and the last one saved.
class ExecucaoTitrax {
public:
    ExecucaoTitrax(db::Database& db, const PedidoTitrax& p, ResultadoTitrax& r) : m_db(db), m_pedido(p), m_res(r)
    {
        // Holidays and the non-working-day percentage are read once and serve the whole run.
        m_feriados = core::Feriados::carrega(db);
        m_naoUtil = LeConfiguracaoValorFicha(db).naoUtil;
    }

    // Returns false when the run must stop, with the reason already in the result's erro.
    bool linha(int numero, const QString& texto)
    {
        m_numeroLinha = numero;
        if (texto.trimmed().isEmpty()) return true;
        if (texto.startsWith(QLatin1Char('"'))) {
            const int fim = texto.indexOf(QLatin1Char('"'), 1);
            // In "ACME" with its quotes, the closing quote is at index 5 and the four characters
            // after the first one are taken. Without a closing quote the client is empty. The
            // client holds for all periods until the next quoted line.
            m_cliente = fim < 0 ? QString() : texto.mid(1, fim - 1);
            return novaEntrada();
        }
        if (linhaDePeriodo(texto)) {
            // The entry opened by a client line has an empty obs and is filled as it stands.
            // Otherwise a new entry is started for the same client, which first saves the one
            // still pending.
            if (!m_atual || !m_atual->obs.isEmpty()) {
                if (!novaEntrada()) return false;
            }
            return preenche(texto);
        }
        return descricao(texto);
    }

    // The period still waiting for its description is kept.
    bool termina() { return salvaPendente(); }

private:
    bool novaEntrada()
    {
        // The pending entry must be saved first, because m_atual is overwritten below.
        if (!salvaPendente()) return false;
        FichaTempo f;
        f.cliente = m_cliente;
        f.advogado = m_pedido.advogado;
        f.tipo = m_pedido.tipo;
        f.setor = m_pedido.setor;
        f.hist = QStringLiteral("Ficha inserida em ") + MomentoRevisao(m_pedido.agora) + QStringLiteral(" por ") + m_pedido.usuario.login;
        f.usuario = m_pedido.usuario.login;
        f.fatura = m_res.marca;
        m_atual = f;
        return true;
    }

    bool preenche(const QString& texto)
    {
        // Dates are written with slashes, so the first hyphen divides start from end.
        const int traco = texto.indexOf(QLatin1Char('-'));
        const QDateTime inicio = LeMomentoTitrax(texto.left(traco));
        const QDateTime fim = traco < 0 ? QDateTime() : LeMomentoTitrax(texto.mid(traco + 1));
        if (!inicio.isValid() || !fim.isValid()) {
            m_res.erro = QStringLiteral("'%1' não é um período de data e hora válido.").arg(texto.trimmed());
            return false;
        }
        // Whole days count too: 25 hours stay 25:00. A span beyond what a
        // minute count holds is no period of work.
        const qint64 minutos = std::max<qint64>(0, inicio.secsTo(fim) / 60);
        if (minutos > std::numeric_limits<int>::max()) {
            m_res.erro = QStringLiteral("'%1' não é um período de data e hora válido.").arg(texto.trimmed());
            return false;
        }
        FichaTempo& f = *m_atual;
        // Kept apart from the line being read, so that a refusal found later still names the
        // period's line.
        m_linhaAtual = m_numeroLinha;
        f.data = inicio.date();
        // The period opens the description. A non-empty obs also marks the entry as filled for
        // linha and salvaPendente.
        f.obs = texto;
        f.tempo = TextoHoras(int(minutos));
        f.valor = GetValorHora(m_db, m_pedido.advogado, m_cliente);
        // The percentage raises the hourly value: with 50, a value of 100,00 becomes 150,00. At
        // zero neither the value nor the notes change.
        if (!core::DiaUtil(f.data, m_feriados) && m_naoUtil > 0) {
            f.valor = f.valor * Currency::fromDouble(1 + m_naoUtil / 100);
            f.hist += QStringLiteral("\nValor Alterado, servico prestado em fim de semana.");
            f.obs += QStringLiteral(" Servico prestado fora do horario comercial.");
        }
        return true;
    }

    bool descricao(const QString& texto)
    {
        if (m_atual) {
            m_atual->obs += QLatin1Char(' ') + texto;
            return salvaPendente();
        }
        if (!m_salva) return true; // nothing to describe yet
        // A further line of the entry just saved extends its description.
        PedidoGravacao p;
        // The update is keyed by the entry as last saved, so m_salva has to follow each successful
        // save.
        p.lida = m_salva;
        p.ficha = *m_salva;
        p.ficha.obs += QLatin1Char(' ') + texto;
        p.verifica = false;
        p.semValoracao = true;
        // The further text is dropped, but the stored entry and m_salva stay as they were.
        if (recusaLonga(p.ficha)) return true;
        const ResultadoGravacaoFicha g = GravaFicha(m_db, p, m_pedido.usuario);
        if (!g.gravada()) return falhou(g);
        m_salva = p.ficha;
        return true;
    }

    bool salvaPendente()
    {
        if (!m_atual) return true;
        if (m_atual->obs.isEmpty()) { // a client line with no period: nothing to keep
            m_atual.reset();
            return true;
        }
        PedidoGravacao p;
        p.ficha = *m_atual;
        // Cleared before saving, so the same entry cannot be saved twice.
        m_atual.reset();
        // The month's minutes never hold this entry: it is not stored yet.
        const FranquiaCliente franquia = LeFranquiaCliente(m_db, p.ficha.cliente, m_pedido.advogado);
        const int usados = franquia.advogadoConta && franquia.horas > 0
                               ? MinutosUsadosNoMes(m_db, p.ficha.cliente, p.ficha.data, 0, franquia.tipo == 0, m_naoUtil)
                               : 0;
        PrecificaFranquiaTitrax(p.ficha, franquia, usados);
        p.verifica = false;
        p.semValoracao = true;
        if (recusaLonga(p.ficha)) {
            // Text lines that follow belong to the refused entry; without this reset they would be
            // added to the one saved before it.
            m_salva.reset();
            return true;
        }
        const ResultadoGravacaoFicha g = GravaFicha(m_db, p, m_pedido.usuario);
        if (!g.gravada()) return falhou(g);
        m_res.numeros << g.numero;
        // The copy is taken after the save, when GravaFicha has put the new number in it.
        m_salva = p.ficha;
        return true;
    }

    // A value longer than its column: the entry is listed as refused and the
    // run goes on.
    bool recusaLonga(const FichaTempo& f)
    {
        // GravaFicha makes the same check, but its refusal would end the run through falhou.
        const std::optional<QString> longo = ValorLongoFicha(m_db, f);
        if (longo) m_res.recusas << QStringLiteral("Linha %1: %2").arg(m_linhaAtual).arg(*longo);
        return longo.has_value();
    }

    bool falhou(const ResultadoGravacaoFicha& g)
    {
        m_res.erro = g.mensagem.isEmpty() ? QStringLiteral("A ficha não pôde ser gravada.") : g.mensagem;
        return false;
    }

    db::Database& m_db;
    const PedidoTitrax& m_pedido;
    ResultadoTitrax& m_res;
    core::Feriados m_feriados;
    double m_naoUtil = 0;
    QString m_cliente;
    int m_numeroLinha = 0;  // the line being read
    int m_linhaAtual = 0;   // the period line of the entry being filled
    std::optional<FichaTempo> m_atual;
    std::optional<FichaTempo> m_salva;
};

} // namespace

// Seconds are optional: "05/03/2024 14:30" fails the first format and fits the second. Text that
// fits neither gives an invalid QDateTime, which preenche reports.
QDateTime LeMomentoTitrax(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(formato));
        if (d.isValid()) return d;
    }
    return {};
}

std::optional<QString> VerificaPedidoTitrax(const PedidoTitrax& p)
{
    if (p.advogado.isEmpty()) return QStringLiteral("Nenhum Advogado Foi Selecionado");
    if (p.setor.isEmpty()) return QStringLiteral("Nenhum Setor Foi Selecionado");
    if (p.tipo.isEmpty()) return QStringLiteral("Nenhum Tipo de Serviço Foi Selecionado");
    if (p.caminho.trimmed().isEmpty()) return QStringLiteral("O Path do arquivo Retorno não foi preenchido");
    return std::nullopt;
}

// The allowance may replace the hourly value, so the total is worked out after it. When
// advogadoConta is false, the value stays as it was.
void PrecificaFranquiaTitrax(FichaTempo& f, const FranquiaCliente& franquia, int usados)
{
    const int minutos = MinutosDe(f.tempo);
    if (franquia.advogadoConta) {
        const ResultadoFranquia r = AplicaFranquiaCliente(franquia.horas, franquia.tipo, usados, minutos, f.valor);
        f.valor = r.valorHora;
        if (!r.nota.isEmpty()) acrescentaNotaTitrax(f, r.nota);
    }
    f.valorT = ValorTotalFicha(f.valor, minutos, false, 0);
}

ResultadoTitrax ImportaTitrax(db::Database& db, const PedidoTitrax& p)
{
    // This mark is stored in the fatura of each entry of the run.
    ResultadoTitrax res;
    res.marca = QStringLiteral("T") + core::DataHoraCompacta(p.agora);
    if (auto recusa = VerificaPedidoTitrax(p)) {
        res.erro = *recusa;
        return res;
    }
    QFile arquivo(p.caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        res.erro = QStringLiteral("Houve um erro ao Abrir o arquivo, cheque se ele existe e se o Path esta correto.");
        return res;
    }
    // The tracker's export is UTF-8 or the Windows code page.
    const QByteArray bytes = arquivo.readAll();
    const QString texto = core::DeUtf8OuWindows1252(bytes);
    ExecucaoTitrax execucao(db, p, res);
    int numero = 0;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        // Lines may end in CR LF, and the split removes only the LF.
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        // Blank lines are counted too, so the numbers match the file. On a stop, numeros still
        // lists the entries already saved.
        if (!execucao.linha(++numero, linha)) return res;
    }
    // The last period may have no text line after it. A failure here is already in erro, so the
    // return value is not needed.
    execucao.termina();
    return res;
}

} // namespace lavrix::timesheets
