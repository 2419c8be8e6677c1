/*
 * Builds one fixed-width text record out of fields placed by their 1-based position. The setters
 * turn a value into text for the field's width, queue it through poe() and return the record so
 * that calls chain; fields may be queued in any order. Nothing fails while the record is being
 * filled: recusa() keeps the refusal of a value, and the caller learns of it from monta(). With no
 * refusal pending, monta() lays the fields on the line and accepts it when every position is
 * covered exactly once.
 */
#include "bankslips/rules/arquivos/registrofixo.h"

#include <algorithm>

namespace lavrix::bankslips {

QString MensagemCampoNaoCabe(const QString& registro, const QString& campo, const QString& valor, int largura)
{
    return QStringLiteral("Arquivo não gerado: no registro \"%1\", o campo \"%2\" não comporta o valor \"%3\" (%4 posições).")
        .arg(registro, campo, valor)
        .arg(largura);
}

RegistroFixo::RegistroFixo(QString registro, int tamanho, const core::Clock& relogio)
    : m_registro(std::move(registro)), m_tamanho(tamanho), m_relogio(relogio)
{
}

// Only queues the field; width, range and overlap are checked later in monta(), so a wrong
// position shows up there and not at the call.
void RegistroFixo::poe(int posicao, int largura, const QString& campo, const QString& conteudo)
{
    m_campos.push_back({posicao, largura, campo, conteudo});
}

void RegistroFixo::recusa(const QString& campo, const QString& valor, int largura)
{
    // The first refusal wins, so the message names the earliest field that failed in call order.
    if (m_erro.isEmpty()) m_erro = MensagemCampoNaoCabe(m_registro, campo, valor, largura);
}

// Pads with zeros on the left and refuses instead of cutting, since losing a digit would change
// the number. "33" in three positions gives "033"; an empty value gives all zeros.
RegistroFixo& RegistroFixo::numerico(int posicao, int largura, const QString& campo, const QString& valor)
{
    const QString t = valor.trimmed();
    if (t.size() > largura) {
        recusa(campo, t, largura);
        // This filler never reaches a file, because monta() returns the refusal before it reads
        // the fields.
        poe(posicao, largura, campo, QString(largura, QLatin1Char('0')));
    } else {
        poe(posicao, largura, campo, t.rightJustified(largura, QLatin1Char('0')));
    }
    return *this;
}

RegistroFixo& RegistroFixo::inteiro(int posicao, int largura, const QString& campo, qint64 valor)
{
    // A negative number is written as zero without a refusal, unlike valor(), which refuses it.
    return numerico(posicao, largura, campo, QString::number(std::max<qint64>(valor, 0)));
}

RegistroFixo& RegistroFixo::sequencial(int posicao, int largura, qint64 numero)
{
    return inteiro(posicao, largura, QStringLiteral("Sequencial do registro"), numero);
}

// Writes an amount as whole cents with no decimal separator: 1234.56 in 15 positions becomes
// "000000000123456".
RegistroFixo& RegistroFixo::valor(int posicao, int largura, const QString& campo, Currency valor, Rounding arredondamento)
{
    // Tested before rounding, so even a negative fraction of a cent is refused. A minus sign has
    // no place in a zero-padded field.
    if (valor < Currency()) {
        recusa(campo, valor.toString(2), largura);
        poe(posicao, largura, campo, QString(largura, QLatin1Char('0')));
        return *this;
    }
    // Rounding to two places comes first, so the integer division down to cents drops nothing and
    // the caller's rounding mode decides the last cent.
    const qint64 centavos = valor.rounded(2, arredondamento).raw() / (Currency::Scale / 100);
    const QString t = QString::number(centavos);
    if (t.size() > largura) {
        recusa(campo, valor.toString(2), largura);
        poe(posicao, largura, campo, QString(largura, QLatin1Char('0')));
    } else {
        poe(posicao, largura, campo, t.rightJustified(largura, QLatin1Char('0')));
    }
    return *this;
}

namespace {
// Swaps each control character or line separator for one blank, keeping the length. A line break
// inside a name would otherwise split the record in two.
QString semControles(QString t)
{
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return t;
}
} // namespace

// Free text is cut at the width without a refusal and padded with blanks on the right; use chave()
// where a cut value would be wrong. Leading blanks stay.
RegistroFixo& RegistroFixo::texto(int posicao, int largura, const QString& campo, const QString& valor)
{
    poe(posicao, largura, campo, semControles(valor).left(largura).leftJustified(largura, QLatin1Char(' ')));
    return *this;
}

RegistroFixo& RegistroFixo::alfa(int posicao, int largura, const QString& campo, const QString& valor)
{
    QString t = semControles(valor).trimmed();
    // Only a to z are raised; accented letters pass as they came.
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return texto(posicao, largura, campo, t);
}

// For identifiers: like texto() in its padding, but a value that is too long is refused, as a
// shortened key would point to something else.
RegistroFixo& RegistroFixo::chave(int posicao, int largura, const QString& campo, const QString& valor)
{
    const QString t = semControles(valor).trimmed();
    if (t.size() > largura) recusa(campo, t, largura);
    return texto(posicao, largura, campo, t);
}

RegistroFixo& RegistroFixo::literal(int posicao, const QString& valor)
{
    // The width is the text's own length, so an empty literal is turned down by monta().
    poe(posicao, int(valor.size()), QStringLiteral("Literal"), valor);
    return *this;
}

RegistroFixo& RegistroFixo::brancos(int posicao, int largura)
{
    poe(posicao, largura, QStringLiteral("Brancos"), QString(largura, QLatin1Char(' ')));
    return *this;
}

RegistroFixo& RegistroFixo::zeros(int posicao, int largura)
{
    poe(posicao, largura, QStringLiteral("Zeros"), QString(largura, QLatin1Char('0')));
    return *this;
}

// The width serves only to fill an absent date; a valid one takes its length from the format, so
// the two must agree or monta() refuses the field.
QString RegistroFixo::formataData(const QDate& data, const QString& formato, int largura, DataVazia vazia) const
{
    QDate d = data;
    if (!d.isValid()) {
        if (vazia == DataVazia::Zeros) return QString(largura, QLatin1Char('0'));
        if (vazia == DataVazia::Brancos) return QString(largura, QLatin1Char(' '));
        // What remains is the choice of today's date, read from the injected clock.
        d = m_relogio.now().date();
    }
    return d.toString(formato);
}

RegistroFixo& RegistroFixo::dataDDMMAA(int posicao, const QString& campo, const QDate& data, DataVazia vazia)
{
    poe(posicao, 6, campo, formataData(data, QStringLiteral("ddMMyy"), 6, vazia));
    return *this;
}

RegistroFixo& RegistroFixo::dataDDMMAAAA(int posicao, const QString& campo, const QDate& data, DataVazia vazia)
{
    poe(posicao, 8, campo, formataData(data, QStringLiteral("ddMMyyyy"), 8, vazia));
    return *this;
}

RegistroFixo& RegistroFixo::dataAAAAMMDD(int posicao, const QString& campo, const QDate& data, DataVazia vazia)
{
    poe(posicao, 8, campo, formataData(data, QStringLiteral("yyyyMMdd"), 8, vazia));
    return *this;
}

RegistroFixo& RegistroFixo::dataOpcional(int posicao, const QString& campo, const QDate& data)
{
    return dataAAAAMMDD(posicao, campo, data, DataVazia::Brancos);
}

RegistroFixo& RegistroFixo::hora(int posicao, const QString& campo, const QTime& hora)
{
    // A missing time is written as midnight, and the two can't be told apart in the record.
    poe(posicao, 6, campo, hora.isValid() ? hora.toString(QStringLiteral("HHmmss")) : QStringLiteral("000000"));
    return *this;
}

RegistroFixo& RegistroFixo::dataHora(int posicao, const QString& campo, const QDateTime& momento, DataVazia vazia)
{
    QDateTime m = momento;
    if (!m.isValid()) {
        if (vazia == DataVazia::Hoje) {
            m = m_relogio.now();
        } else {
            poe(posicao, 14, campo, QString(14, vazia == DataVazia::Zeros ? QLatin1Char('0') : QLatin1Char(' ')));
            return *this;
        }
    }
    poe(posicao, 14, campo, m.toString(QStringLiteral("yyyyMMddHHmmss")));
    return *this;
}

// Checks in order: pending refusal, then each field's length, range and overlap, then gaps. It
// changes no member, so it can be called again after more fields are added.
Resultado<QString> RegistroFixo::monta() const
{
    if (!m_erro.isEmpty()) return Resultado<QString>::falha(m_erro);
    QString linha(m_tamanho, QChar());
    QVector<bool> coberto(m_tamanho, false);
    const auto falhaEstrutura = [this](const QString& motivo) {
        return Resultado<QString>::falha(
            QStringLiteral("Arquivo não gerado: o registro \"%1\" %2.").arg(m_registro, motivo));
    };
    for (const Campo& c : m_campos) {
        // Must precede the copy below, which reads as many characters as the declared width.
        if (c.conteudo.size() != c.largura)
            return falhaEstrutura(QStringLiteral("tem o campo \"%1\" com %2 posições em vez de %3")
                                      .arg(c.nome)
                                      .arg(c.conteudo.size())
                                      .arg(c.largura));
        // Keeps the writes below inside the line. In 240 positions, a field of 2 at 239 ends at
        // 238 + 2 = 240 and fits; at 240 it would end at 241 and is refused.
        if (c.posicao < 1 || c.largura < 1 || c.posicao - 1 + c.largura > m_tamanho)
            return falhaEstrutura(QStringLiteral("passa de %1 posições no campo \"%2\"").arg(m_tamanho).arg(c.nome));
        for (int i = 0; i < c.largura; ++i) {
            const int p = c.posicao - 1 + i;
            if (coberto[p])
                return falhaEstrutura(QStringLiteral("tem a posição %1 ocupada duas vezes (campo \"%2\")").arg(p + 1).arg(c.nome));
            coberto[p] = true;
            linha[p] = c.conteudo[i];
        }
    }
    // Finds the first position no field covered. Blank stretches must therefore be declared with
    // brancos() or zeros(); they aren't filled in here.
    const auto vazio = std::find(coberto.begin(), coberto.end(), false);
    if (vazio != coberto.end())
        return falhaEstrutura(QStringLiteral("não tem %1 posições: a posição %2 ficou vazia")
                                  .arg(m_tamanho)
                                  .arg(int(vazio - coberto.begin()) + 1));
    return linha;
}

} // namespace lavrix::bankslips
