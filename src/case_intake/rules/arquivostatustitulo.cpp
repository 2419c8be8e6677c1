/*
 * Reads a fixed-width title status file and checks it line by line, accepting or refusing it as a
 * whole. VerificaArquivo loads and decodes the file, splits it into lines and passes them to
 * VerificaLinhas, which picks the record by its first characters: "A2" header, "G" title, "Z"
 * trailer. Each line gets its own LeitorLinhaStatus, which converts fields by position and
 * remembers the first that fails. The caller reads all the fields of a record and then tests
 * erro() once, before keeping any of them.
 */
#include "case_intake/rules/arquivostatustitulo.h"

#include "core/files/registrotransferencia.h"

#include <QFile>

namespace lavrix::case_intake {

namespace {

QString tst(const char* t) { return QString::fromUtf8(t); }

// A field of a line by its positions (from 1), reporting the first field
// that does not convert.
class LeitorLinhaStatus {
public:
    LeitorLinhaStatus(const QString& linha, int numero) : m_linha(linha), m_numero(numero) {}

    QString texto(int inicio, int fim) const { return campo(inicio, fim).trimmed(); }
    // Accepts plain digits with blanks around them; a blank field, a sign or a number too large
    // for 64 bits is an error. On failure it returns 0, so the result counts only while erro() is
    // empty.
    qint64 numero(int inicio, int fim, const char* nome)
    {
        const QString c = campo(inicio, fim).trimmed();
        bool ok = !c.isEmpty();
        // isDigit also accepts digits of other scripts, so the code limit keeps only 0 to 9.
        for (QChar ch : c) ok = ok && ch.isDigit() && ch.unicode() < 128;
        const qint64 n = ok ? c.toLongLong(&ok) : 0;
        if (!ok) falha(nome);
        return n;
    }
    // Null for "00000000"; a required date may not be null.
    QDate data(int inicio, int fim, const char* nome, bool obrigatoria = false)
    {
        // Not trimmed, unlike numbers: all eight positions must hold digits. "05032024" is 5 March
        // 2024, while "31022024" fails because that day does not exist.
        const QString c = campo(inicio, fim);
        if (c == QLatin1String("00000000") && !obrigatoria) return {};
        const QDate d = QDate::fromString(c, QStringLiteral("ddMMyyyy"));
        bool digitos = c.size() == 8;
        for (QChar ch : c) digitos = digitos && ch.isDigit() && ch.unicode() < 128;
        if (!digitos || !d.isValid()) falha(nome);
        return d;
    }
    Currency valor(int inicio, int fim, const char* nome)
    {
        const QString c = campo(inicio, fim).trimmed();
        bool ok = !c.isEmpty() && c.size() <= 17;
        for (QChar ch : c) ok = ok && ch.isDigit() && ch.unicode() < 128;
        const qint64 centavos = ok ? c.toLongLong(&ok) : 0;
        if (!ok) {
            falha(nome);
            return {};
        }
        // The field holds cents without a separator, here scaled to the raw unit of Currency:
        // "000000012345" is 123,45.
        return Currency::fromRaw(centavos * (Currency::Scale / 100));
    }
    const QString& erro() const { return m_erro; }

private:
    // Positions count from 1 and include both ends, so 33 to 39 takes seven characters from index
    // 32. On a short line the result is shorter or empty: texts then come back blank, while
    // numbers and dates left empty are reported as invalid.
    QString campo(int inicio, int fim) const { return m_linha.mid(inicio - 1, fim - inicio + 1); }
    void falha(const char* nome)
    {
        // Later failures do not replace the first, so the message names the leftmost bad field as
        // long as fields are read in order.
        if (m_erro.isEmpty())
            m_erro = tst("Linha ") + QString::number(m_numero) + tst(": campo ") + tst(nome) + tst(" inválido.");
    }

    // Held by reference, so the line must outlive the reader.
    const QString& m_linha;
    int m_numero;
    QString m_erro;
};

VerificacaoArquivoTitulo recusa(VerificacaoArquivoTitulo v, const QString& mensagem)
{
    // Clears the titles read so far so that a refused file cannot be partly imported. Header and
    // trailer data already read stay in the result.
    v.ok = false;
    v.mensagem = mensagem;
    v.titulos.clear();
    return v;
}

} // namespace

VerificacaoArquivoTitulo VerificaArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (caminho.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        VerificacaoArquivoTitulo v;
        v.mensagem = tst("Arquivo \"") + caminho + tst("\" não encontrado.");
        v.focaArquivo = true;
        return v;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QStringList linhas = core::DeWindows1252(bytes).split(QLatin1Char('\n'));
    // The end of the last line is not a line of its own.
    if (bytes.endsWith('\n')) linhas.removeLast();
    // Removing the carriage return makes files with either kind of line end give the same lines.
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return VerificaLinhas(linhas, caminho);
}

// The path is used only in the success message; no file is opened here. Success does not imply
// that a header or trailer was found: temCabecalho and temTrailer tell that.
VerificacaoArquivoTitulo VerificaLinhas(const QStringList& linhas, const QString& caminho)
{
    VerificacaoArquivoTitulo v;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const int numero = i + 1;
        if (v.temTrailer) {
            // The line after the trailer is read and ignored; nothing may follow it.
            if (i + 1 < linhas.size())
                return recusa(std::move(v), tst("Existem linhas após o trailler do arquivo. Fora do padrão."));
            break;
        }
        // Only the last line may be empty; one in the middle matches no record type and is refused
        // below.
        if (linha.isEmpty() && i + 1 == linhas.size()) break; // an empty last line
        LeitorLinhaStatus l(linha, numero);
        if (linha.startsWith(QLatin1String("A2"))) {
            CabecalhoStatusTitulo c;
            c.codigoEmpresa = l.texto(33, 39);
            c.nomeEmpresa = l.texto(40, 79);
            c.codigoPrestador = int(l.numero(80, 82, "código do prestador"));
            c.nomePrestador = l.texto(83, 122);
            c.dataArquivo = l.data(123, 130, "data do arquivo", true);
            c.controle = int(l.numero(131, 136, "número de controle"));
            if (!l.erro().isEmpty()) return recusa(std::move(v), l.erro());
            // Stored only after every field has converted, so temCabecalho never stands beside a
            // half-read header.
            v.cabecalho = c;
            v.temCabecalho = true;
        } else if (linha.startsWith(QLatin1Char('Z'))) {
            TrailerStatusTitulo t;
            // Four adjacent fields of ten positions: 6 to 15, 16 to 25, 26 to 35 and 36 to 45. The
            // first value starts right after them, at 46.
            for (int k = 0; k < 4; ++k) t.numeros[k] = l.numero(6 + 10 * k, 15 + 10 * k, "quantidade do trailler");
            t.valores[0] = l.valor(46, 61, "primeiro valor do trailler");
            t.valores[1] = l.valor(62, 77, "segundo valor do trailler");
            if (!l.erro().isEmpty()) return recusa(std::move(v), l.erro());
            v.trailer = t;
            v.temTrailer = true;
        } else if (linha.startsWith(QLatin1Char('G'))) {
            TTitulo t;
            // Keeps the line's number in the file, counted from 1, as in the error messages.
            t.linha = numero;
            t.tipoBaixa = int(l.numero(2, 3, "tipo de baixa"));
            t.datTipoBaixa = l.data(4, 11, "data da baixa");
            t.origemFatura = l.texto(12, 14);
            t.nrFatura = l.texto(15, 32);
            t.campo33 = l.texto(33, 35);
            t.data36 = l.data(36, 43, "data (posições 36 a 43)");
            t.valRecebido = l.valor(44, 55, "valor recebido");
            t.valRemun = l.valor(56, 64, "remuneração");
            t.numero65 = l.numero(65, 72, "número (posições 65 a 72)");
            t.datComplemento = l.data(73, 80, "data do complemento");
            t.motiCancArrec = l.texto(81, 83);
            t.nrDevedor = l.numero(84, 93, "número do devedor");
            t.nrUC = l.numero(94, 103, "unidade consumidora");
            // One bad field refuses the whole file, including the titles already accepted from
            // earlier lines.
            if (!l.erro().isEmpty()) return recusa(std::move(v), l.erro());
            v.titulos.push_back(std::move(t));
        } else {
            return recusa(std::move(v), tst("Linha sem número de registro \"A2\", \"G\" ou \"Z\". Fora do padrão."));
        }
    }
    v.ok = true;
    v.mensagem = tst("Arquivo ") + caminho + tst(" verificado com sucesso.");
    return v;
}

} // namespace lavrix::case_intake
