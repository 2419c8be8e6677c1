/*
 * Parses provider text lines into RegistroArquivo records and builds the text block shown for a
 * row. A RodOdu line passes through CamposRodOdu and its fields then go to RegistroRodOdu, while
 * LeitorNetWord pulls its own lines from a stream and carries heading values from one record to
 * the next. Both paths end in datasDoTexto, which finds two dates inside the record's text, so the
 * text must be set before it runs. Unreadable dates and missing fields come back as invalid or
 * empty values, and no exception is thrown here for them.
 */
#include "publications/data/files/layoutspublicacao.h"

#include "core/routines/texto.h"
#include "platform/ui/prompt.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"

#include <QFile>
#include <QFileInfo>

namespace lavrix::publications {

// Only the first character of the separator counts. With ";" the line "a;b;c" gives "b" for 2 and
// "c" for 9, while a line "abc" without a separator gives an empty text for 1 but "abc" for 2.
QString funBuscaInfCampo(const QString& linha, const QString& separador, int n)
{
    if (linha.isEmpty() || separador.isEmpty() || n < 1) return {};
    const QStringList partes = linha.split(separador.left(1));
    if (n == 1) return partes.size() > 1 ? partes.first() : QString();
    if (n <= partes.size()) return partes.at(n - 1);
    return partes.last();
}

QString funTrocaSeparadorArq(const QString& linha, const QString& antigo, const QString& novo)
{
    if (antigo.isEmpty()) return linha;
    QString r = linha;
    return r.replace(antigo, novo);
}

QString VersaoArquivoPublicacao(const QString& caminho)
{
    QFile f(caminho);
    if (caminho.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    // The whole file is read because the root element is searched for in all of it. The match is
    // byte for byte, so other spacing or quoting inside the tag falls through to the first-line
    // test.
    const QByteArray tudo = f.readAll();
    if (tudo.contains("<Pub_OL xmlns=\"Publicacoes\">")) return QStringLiteral("INFOCONS");
    int fim = tudo.indexOf('\n');
    QByteArray primeira = fim >= 0 ? tudo.left(fim) : tudo;
    // The byte-order mark goes first, so that it cannot count as part of the two characters
    // returned. A first line "04;;;..." gives "04".
    if (primeira.startsWith("\xEF\xBB\xBF")) primeira.remove(0, 3);
    return DecodificaArquivoRodOdu(primeira).left(2);
}

QString TrocaQuebrasLinha(const QString& texto) { return RemoveQuebrasLinha(texto); }

bool ArquivoTemConteudo(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened gets the same message and result as an empty one.
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) {
        ui::warning(QStringLiteral("Não foram retornadas publicações !"));
        return false;
    }
    return true;
}

// Without a "/" the field is cut by position and rebuilt: "20240315" gives "15", "03" and "2024",
// hence "15/03/2024". Characters after the eighth are ignored.
QDate DataCampoArquivo(const QString& campoLayout)
{
    QString t = campoLayout.trimmed();
    if (t.isEmpty()) return {};
    if (!t.contains(QLatin1Char('/')))
        t = t.mid(6, 2) + QLatin1Char('/') + t.mid(4, 2) + QLatin1Char('/') + t.left(4);
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // The first format demands two digits for day and month, so a date such as "5/3/2024" is read
    // by this second one.
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

// Takes the ten characters directly after the first occurrence of the label. The label must
// therefore include its trailing blank, or the date would start one character too early.
QDate DataNoTexto(const QString& texto, const QString& rotulo)
{
    const int p = texto.indexOf(rotulo);
    if (p < 0) return {};
    return QDate::fromString(texto.mid(p + rotulo.size(), 10), QStringLiteral("dd/MM/yyyy"));
}

QStringList CamposRodOdu(const QString& linha)
{
    // The order matters: a "|" inside a field must become a blank before ";;;" is turned into "|",
    // or it would split the field. "04;;;a|b" becomes "04|a b" and gives the two fields "04" and
    // "a b".
    QString l = funTrocaSeparadorArq(linha, QStringLiteral("|"), QStringLiteral(" "));
    l = funTrocaSeparadorArq(l, QStringLiteral(";;;"), QStringLiteral("|"));
    return l.split(QLatin1Char('|'));
}

namespace {

// Unlike funBuscaInfCampo, a number beyond the last field gives an empty text, so a short line
// leaves the remaining record fields empty.
QString campoLayout(const QStringList& c, int n) { return n >= 1 && n <= c.size() ? c.at(n - 1) : QString(); }

// The whole trimmed text must be a number: " 12 " gives 12, while "12a" or an empty text gives
// padrao.
qint64 numero(const QString& t, qint64 padrao = 0)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok ? v : padrao;
}

void datasDoTexto(RegistroArquivo& r)
{
    r.dataDisponibilizacao = DataNoTexto(r.texto, QStringLiteral("Data Disponibilização: "));
    r.dataCadastro = DataNoTexto(r.texto, QStringLiteral("Data Cadastro: "));
}

} // namespace

// Field numbers count from 1. Every version other than Versao4 is read with the second set of
// positions.
RegistroArquivo RegistroRodOdu(const QStringList& c, VersaoRodOdu versao, const QString& origemPadrao)
{
    RegistroArquivo r;
    if (versao == VersaoRodOdu::Versao4) {
        r.clienteArq = campoLayout(c, 3);
        r.oab = campoLayout(c, 4);
        r.uf = campoLayout(c, 5);
        r.numProcesso = campoLayout(c, 10);
        r.data = DataCampoArquivo(campoLayout(c, 12));
        r.pagina = campoLayout(c, 13);
        r.tribunal = campoLayout(c, 14);
        r.vara = campoLayout(c, 15);
        r.cidade = campoLayout(c, 16);
        QString texto = campoLayout(c, 17);
        texto.remove(QStringLiteral("\n\r"));
        texto.remove(QString(QChar(0)) + QChar(8));
        r.texto = texto;
        // Copied after the removals above, so descricao and texto hold the same content in this
        // layout.
        r.descricao = texto;
        r.origem = campoLayout(c, 18);
        // The code is read for the exact origin "kurier", where an unreadable number gives 0; all
        // other origins of this layout get -1.
        r.codPub = r.origem == QLatin1String("kurier") ? numero(campoLayout(c, 19)) : -1;
    } else {
        r.numProcesso = campoLayout(c, 3);
        r.data = DataCampoArquivo(campoLayout(c, 5));
        r.texto = campoLayout(c, 7);
        r.descricao = campoLayout(c, 10);
        const QString origem = campoLayout(c, 11);
        // The comparison is case-sensitive, and an origin of more than 30 characters is refused
        // even if it contains "Pub-". A refused origin is replaced by origemPadrao, and fields 12
        // and 13 are then ignored.
        if ((origem == QLatin1String("logws") || origem == QLatin1String("rododuWS") || origem.contains(QLatin1String("Pub-")))
            && origem.size() <= 30) {
            r.origem = origem;
            r.codPub = numero(campoLayout(c, 12));
            r.exportada = int(numero(campoLayout(c, 13)));
        } else {
            r.origem = origemPadrao;
            r.codPub = -1;
            r.exportada = 0;
        }
    }
    datasDoTexto(r);
    return r;
}

bool LeitorNetWord::leLinha(QString& linha)
{
    if (m_temPendente) {
        linha = m_pendente;
        m_temPendente = false;
        return true;
    }
    if (m_entrada.atEnd()) return false;
    linha = m_entrada.readLine();
    ++m_linhas;
    return true;
}

bool LeitorNetWord::proximo(RegistroArquivo& registro)
{
    QString linha;
    // Up to the marker that opens a record.
    if (!m_achouMarcador) {
        while (leLinha(linha))
            if (linha.trimmed() == QLatin1String("|*|")) {
                m_achouMarcador = true;
                break;
            }
        if (!m_achouMarcador) return false;
    }
    m_achouMarcador = false;
    registro = RegistroArquivo();
    registro.codPub = 0;
    auto campoNetWord = [](const QString& l, QString& anterior) {
        // A blank line is not "|", so it overwrites the kept value with an empty one.
        if (l.trimmed() != QLatin1String("|")) anterior = l.trimmed();
    };
    int n = 0;
    // 0: heading lines, 1: skipping to the "|" line, 2: first text line, 3: text, 4: no text.
    int fase = 0;
    QString texto;
    bool fim = true;
    while (leLinha(linha)) {
        if (linha.trimmed() == QLatin1String("|*|")) {
            // This marker is already consumed from the stream. The flag tells the next call that
            // its record is open; otherwise that call would search on and skip a whole record.
            m_achouMarcador = true;
            fim = false;
            break;
        }
        ++n;
        if (fase == 0) {
            if (n == 3) campoNetWord(linha, m_data);
            else if (n == 9) campoNetWord(linha, m_tribunal);
            else if (n == 17) campoNetWord(linha, m_processo);
            if (n == 23) fase = 1;
            continue;
        }
        if (fase == 1) {
            if (linha.trimmed() == QLatin1String("|")) fase = 2;
            continue;
        }
        if (fase == 2) {
            // A second bar directly after the first means a record without text; later lines are
            // then passed over until the marker.
            if (linha.trimmed() == QLatin1String("|")) {
                fase = 4;
                continue;
            }
            texto = linha;
            fase = 3;
            continue;
        }
        // Lines are joined with nothing between them, and a bar met here is part of the text.
        if (fase == 3) texto += linha;
    }
    Q_UNUSED(fim);
    // Reached at the end of the file too, so the last record needs no closing marker; the next
    // call then finds none and returns false.
    registro.data = DataCampoArquivo(m_data);
    registro.tribunal = m_tribunal;
    registro.numProcesso = core::ApenasNumeros(m_processo);
    registro.texto = texto;
    datasDoTexto(registro);
    return true;
}

// Lines end in a lone carriage return. The flag erroImportacao changes two of them: the label
// before the date and the reason at the end.
QString BlocoDetalhes(const QString& sequencia, const QString& pasta, const QString& cliente, const QString& data,
                      const QString& processo, const QString& tribunal, const QString& texto, bool erroImportacao)
{
    const QChar cr(QLatin1Char('\r'));
    QString b;
    b += QStringLiteral("Sequencial    : ") + sequencia + cr;
    b += QStringLiteral("Codigo Pasta  : ") + pasta + cr;
    b += QStringLiteral("Cliente       : ") + cliente + cr;
    b += (erroImportacao ? QStringLiteral("publicação    : ") : QStringLiteral("Publicação    : ")) + data + cr;
    b += QStringLiteral("Processo      : ") + processo + cr;
    b += QStringLiteral("Tribunal      : ") + tribunal + cr;
    b += QStringLiteral("Decisão      : ") + texto + cr;
    b += cr;
    b += (erroImportacao ? QStringLiteral("Motivo        : Erro na importacao") : QStringLiteral("Motivo        : Processo não localizado")) + cr;
    b += QString(48, QLatin1Char('_')) + cr;
    return b;
}

} // namespace lavrix::publications
