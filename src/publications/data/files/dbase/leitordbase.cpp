/*
 * Reads a dBase table record by record, turning raw field bytes into Qt values. The constructor
 * reads the header and field descriptors, checks that they fit together and opens the memo file if
 * a field needs it. After that, proximo loads one record into m_registro and valor cuts fields out
 * of it, so proximo must succeed before values are asked for. Memo fields hold only a block
 * number, which memo follows into the second file. Texts pass through ConverteCodePage with the
 * code page settled at opening.
 */
#include "publications/data/files/dbase/leitordbase.h"

#include <QFileInfo>
#include <QDir>
#include <QtEndian>
#include <cerrno>
#include <iconv.h>

namespace lavrix::publications {

namespace {

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p)); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(p)); }
quint32 be32(const char* p) { return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(p)); }
quint16 be16(const char* p) { return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(p)); }

// The memo file beside the table: same base name, .dbt or .fpt in any case.
QString arquivoMemo(const QString& caminho, bool& fox)
{
    const QFileInfo info(caminho);
    const QDir pasta = info.absoluteDir();
    const QString base = info.completeBaseName();
    // The folder is listed rather than a name tried, so CLIENTES.DBT is found for clientes.dbf on
    // a case-sensitive file system too. The first match ends the search, and fox is set only then.
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        const QFileInfo f(nome);
        if (f.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = f.suffix().toLower();
        if (ext == QLatin1String("dbt") || ext == QLatin1String("fpt")) {
            fox = ext == QLatin1String("fpt");
            return pasta.filePath(nome);
        }
    }
    return {};
}

} // namespace

QString CodePageDBase(quint8 driver)
{
    // An empty result is a normal answer: the constructor then falls back to CP1252.
    switch (driver) {
    case 0x01: return QStringLiteral("CP437");
    case 0x02: return QStringLiteral("CP850");
    case 0x03: return QStringLiteral("CP1252");
    case 0x57: return QStringLiteral("CP1252");
    case 0x58: return QStringLiteral("CP1252");
    case 0x64: return QStringLiteral("CP852");
    case 0x65: return QStringLiteral("CP866");
    case 0x66: return QStringLiteral("CP865");
    case 0x67: return QStringLiteral("CP861");
    case 0x6A: return QStringLiteral("CP737");
    case 0x6B: return QStringLiteral("CP857");
    case 0xC8: return QStringLiteral("CP1250");
    case 0xC9: return QStringLiteral("CP1251");
    case 0xCA: return QStringLiteral("CP1254");
    case 0xCB: return QStringLiteral("CP1253");
    default: return {};
    }
}

QString ConverteCodePage(const QByteArray& bytes, const QString& codePage)
{
    if (bytes.isEmpty()) return {};
    iconv_t cd = iconv_open("UTF-8", codePage.toLatin1().constData());
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
    QByteArray entrada = bytes;
    // Four bytes of output per input byte, plus a margin, leave room for the longest UTF-8 form of
    // a character, so the result does not outgrow the buffer.
    QByteArray saida(entrada.size() * 4 + 16, '\0');
    char* in = entrada.data();
    size_t inLeft = size_t(entrada.size());
    char* out = saida.data();
    size_t outLeft = size_t(saida.size());
    // iconv moves the in and out pointers itself, so after a bad byte the next call goes on from
    // where it stopped. With a code page that does not define 0x81, the bytes "a", 0x81, "b"
    // become "a?b".
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1)) break;
        if (errno == EILSEQ || errno == EINVAL) {
            // A byte the code page does not define: kept as "?".
            ++in;
            --inLeft;
            if (outLeft > 0) {
                *out++ = '?';
                --outLeft;
            }
            continue;
        }
        // Another error ends the conversion and keeps the text converted so far.
        break;
    }
    iconv_close(cd);
    saida.truncate(int(out - saida.data()));
    return QString::fromUtf8(saida);
}

DBaseDanificado::DBaseDanificado(const QString& arquivo, const QString& motivo)
    : ErroDBase(QStringLiteral("O arquivo %1 está danificado e não pode ser lido: %2.")
                    .arg(QDir::toNativeSeparators(arquivo), motivo))
{
}

namespace {

// Whether a field of this type may have this width (the record is cut by it).
bool larguraValida(char tipo, int tamanho)
{
    switch (tipo) {
    case 'I': return tamanho == 4;
    case 'D': return tamanho == 8;
    case 'L': return tamanho == 1;
    case 'M': return tamanho == 4 || tamanho == 10; // binary block number or its digits
    default: return tamanho >= 1;
    }
}

} // namespace

LeitorDBase::LeitorDBase(const QString& caminho, const QString& codePage) : m_caminho(caminho)
{
    m_dbf.setFileName(caminho);
    if (!m_dbf.open(QIODevice::ReadOnly)) throw ErroDBase(QStringLiteral("Não foi possível abrir %1").arg(caminho));
    const QByteArray cab = m_dbf.read(32);
    if (cab.size() < 32) throw DBaseDanificado(caminho, QStringLiteral("o cabeçalho está incompleto"));
    m_versao = quint8(cab.at(0));
    // Fixed places in the 32-byte header: record count at byte 4, header length at 8, record
    // length at 10, language driver at 29.
    m_registros = le32(cab.constData() + 4);
    m_tamanhoCabecalho = le16(cab.constData() + 8);
    m_tamanhoRegistro = le16(cab.constData() + 10);
    m_codePage = codePage.isEmpty() ? CodePageDBase(quint8(cab.at(29))) : codePage;
    if (m_codePage.isEmpty()) m_codePage = QStringLiteral("CP1252");
    // The shortest header is 32 bytes plus the mark that ends the descriptors, and a record has at
    // least its deletion flag. This also keeps the length of the next read above zero.
    if (m_tamanhoCabecalho < 33 || m_tamanhoRegistro < 1)
        throw DBaseDanificado(caminho, QStringLiteral("o cabeçalho é inválido"));

    const QByteArray descritores = m_dbf.read(m_tamanhoCabecalho - 32);
    int deslocamento = 0;
    // Each descriptor takes 32 bytes and a carriage return ends the list. A header of 97 bytes
    // leaves 65 here: two descriptors and the mark.
    for (int p = 0; p + 32 <= descritores.size() && descritores.at(p) != '\r'; p += 32) {
        CampoDBase c;
        const QByteArray nome = descritores.mid(p, 11);
        // The name fills 11 bytes and ends at the first zero byte; what follows it is not part of
        // the name.
        const int fim = nome.indexOf('\0');
        c.nome = QString::fromLatin1(fim >= 0 ? nome.left(fim) : nome).trimmed().toUpper();
        c.tipo = descritores.at(p + 11);
        c.tamanho = quint8(descritores.at(p + 16));
        c.decimais = quint8(descritores.at(p + 17));
        if (!larguraValida(c.tipo, c.tamanho))
            throw DBaseDanificado(caminho, QStringLiteral("o campo %1 do tipo %2 tem o tamanho %3")
                                               .arg(c.nome, QString(QLatin1Char(c.tipo)))
                                               .arg(c.tamanho));
        // Offsets add up the widths in descriptor order: fields of 10 and 20 bytes start at 0 and
        // 10.
        c.deslocamento = deslocamento;
        deslocamento += c.tamanho;
        m_campos << c;
    }
    if (m_campos.isEmpty()) throw DBaseDanificado(caminho, QStringLiteral("a tabela não descreve nenhum campo"));
    // The extra byte is the deletion flag: fields adding up to 30 need a record of at least 31. A
    // longer record is accepted, and its spare bytes are not read as a field.
    if (deslocamento + 1 > m_tamanhoRegistro)
        throw DBaseDanificado(caminho, QStringLiteral("os campos não cabem no tamanho do registro"));

    // The memo file is required only when an M field exists; other tables open without one.
    bool temMemo = false;
    for (const CampoDBase& c : m_campos) temMemo = temMemo || c.tipo == 'M';
    if (temMemo) {
        const QString memoPath = arquivoMemo(caminho, m_fox);
        if (memoPath.isEmpty()) throw ErroDBase(QStringLiteral("Arquivo de memorandos não encontrado: %1").arg(caminho));
        m_memo.setFileName(memoPath);
        if (!m_memo.open(QIODevice::ReadOnly)) throw ErroDBase(QStringLiteral("Não foi possível abrir %1").arg(memoPath));
        const QByteArray mcab = m_memo.read(512);
        // FoxPro keeps the block size big-endian at byte 6. For versions 0x8B and 0xCB it is
        // little-endian at byte 20. Other tables keep the default of 512.
        if (m_fox) {
            if (mcab.size() >= 8) m_blocoMemo = be16(mcab.constData() + 6);
        } else if (m_versao == 0x8B || m_versao == 0xCB) {
            // dBase IV: block size in the header (512 when unset).
            if (mcab.size() >= 22 && le16(mcab.constData() + 20) > 0) m_blocoMemo = le16(mcab.constData() + 20);
        }
        // A block size of zero would place every memo at the start of the file.
        if (m_blocoMemo == 0) m_blocoMemo = 512;
    }
    m_dbf.seek(m_tamanhoCabecalho);
}

LeitorDBase::~LeitorDBase() = default;

int LeitorDBase::indiceCampo(const QString& nome) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos.at(i).nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool LeitorDBase::proximo()
{
    while (m_atual < m_registros) {
        // The position is computed for each record in 64 bits, so large tables do not overflow it.
        // With a 97-byte header and 31-byte records, the third record (m_atual 2) starts at 97 +
        // 62 = 159.
        m_dbf.seek(qint64(m_tamanhoCabecalho) + qint64(m_atual) * m_tamanhoRegistro);
        m_registro = m_dbf.read(m_tamanhoRegistro);
        // Counted before the tests, so a deleted record is passed over and the loop moves on.
        ++m_atual;
        // The file may end before the header's record count is reached: a short read or the
        // end-of-file mark 0x1A stops the reading.
        if (m_registro.size() < m_tamanhoRegistro || m_registro.at(0) == 0x1A) return false;
        m_apagado = m_registro.at(0) == '*';
        if (!m_apagado) return true;
    }
    return false;
}

QString LeitorDBase::decodifica(const QByteArray& bytes) const { return ConverteCodePage(bytes, m_codePage); }

QString LeitorDBase::memo(quint32 bloco) const
{
    // Block 0 holds the memo file's own header, so a pointer of 0 means the record has no memo.
    if (bloco == 0 || !m_memo.isOpen()) return {};
    // Reading moves the file position, which a const method could not do otherwise; the file is
    // open read-only, so its content does not change.
    auto& arquivo = const_cast<QFile&>(m_memo);
    const qint64 inicio = qint64(bloco) * m_blocoMemo;
    if (inicio >= arquivo.size() || !arquivo.seek(inicio))
        throw DBaseDanificado(arquivo.fileName(), QStringLiteral("o memorando do bloco %1 fica além do fim do arquivo").arg(bloco));
    // A length from the memo's own header, read only as far as the file goes.
    const auto lePorTamanho = [&](qint64 tamanho) {
        // The declared length is compared with what is left of the file before reading, so a
        // damaged length raises an error instead of returning a shortened text.
        if (tamanho > arquivo.size() - arquivo.pos())
            throw DBaseDanificado(arquivo.fileName(), QStringLiteral("o memorando do bloco %1 declara %2 bytes, mais do que o arquivo contém")
                                                          .arg(bloco)
                                                          .arg(tamanho));
        return decodifica(arquivo.read(tamanho));
    };
    // A FoxPro memo starts with 8 bytes, the last 4 being the text's length without those 8.
    if (m_fox) {
        const QByteArray cab = arquivo.read(8);
        if (cab.size() < 8)
            throw DBaseDanificado(arquivo.fileName(), QStringLiteral("o memorando do bloco %1 está incompleto").arg(bloco));
        return lePorTamanho(be32(cab.constData() + 4));
    }
    if (m_versao == 0x8B || m_versao == 0xCB) {
        const QByteArray cab = arquivo.read(8);
        // FF FF marks a memo with a length, and that length includes the 8 header bytes: 28 means
        // 20 bytes of text. The test keeps a length under 8 from wrapping round.
        if (cab.size() == 8 && quint8(cab.at(0)) == 0xFF && quint8(cab.at(1)) == 0xFF) {
            const quint32 tamanho = le32(cab.constData() + 4);
            return lePorTamanho(tamanho > 8 ? tamanho - 8 : 0);
        }
        // Without the mark, the 8 bytes already read belong to the text, so the reading goes back
        // to the block's start.
        arquivo.seek(qint64(bloco) * m_blocoMemo);
    }
    // dBase III: the text runs to the first end-of-file mark.
    QByteArray texto;
    // The text may span several blocks. If no mark is found, it runs to the end of the file.
    while (!arquivo.atEnd()) {
        const QByteArray parte = arquivo.read(m_blocoMemo);
        const int fim = parte.indexOf('\x1A');
        if (fim >= 0) {
            texto += parte.left(fim);
            break;
        }
        texto += parte;
    }
    return decodifica(texto);
}

QVariant LeitorDBase::valor(int indice) const
{
    // An unknown field name arrives here as -1 and gives null, as does a call before the first
    // record is read.
    if (indice < 0 || indice >= m_campos.size() || m_registro.isEmpty()) return {};
    const CampoDBase& c = m_campos.at(indice);
    // The 1 skips the deletion flag, which the field offsets leave out.
    const QByteArray bruto = m_registro.mid(1 + c.deslocamento, c.tamanho);
    switch (c.tipo) {
    case 'M': {
        if (c.tamanho == 4) return bruto.size() == 4 ? memo(le32(bruto.constData())) : QString();
        // The wider form holds the block number in digits, padded with spaces. Blank means no
        // memo, and digits that cannot be read become 0, which memo answers with an empty text.
        const QByteArray n = bruto.trimmed();
        if (n.isEmpty()) return {};
        return memo(n.toUInt());
    }
    case 'D': {
        const QByteArray t = bruto.trimmed();
        if (t.isEmpty()) return {};
        const QDate d = QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
        // A date that does not exist, such as 20230230, gives null rather than an error.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'L': {
        const char v = bruto.isEmpty() ? '?' : bruto.at(0);
        if (v == 'T' || v == 't' || v == 'Y' || v == 'y') return true;
        if (v == 'F' || v == 'f' || v == 'N' || v == 'n') return false;
        // Another character, such as "?" or a space, means the value was not filled in: null, not
        // false.
        return {};
    }
    case 'N':
    case 'F': {
        const QByteArray t = bruto.trimmed();
        if (t.isEmpty()) return {};
        bool ok = false;
        // Without decimals the number is kept as an integer, which a double could not hold exactly
        // beyond 2^53. Text that does not parse as one is tried again as a double.
        if (c.decimais == 0) {
            const qlonglong n = t.toLongLong(&ok);
            if (ok) return n;
        }
        const double d = t.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    // The cast gives the number its sign back: four FF bytes are -1.
    case 'I': return bruto.size() == 4 ? QVariant(qint32(le32(bruto.constData()))) : QVariant();
    default: {
        // Padding is cut from the raw bytes before conversion, and only on the right; leading
        // spaces are kept. A field of nothing but padding gives null.
        QByteArray t = bruto;
        while (!t.isEmpty() && (t.endsWith(' ') || t.endsWith('\0'))) t.chop(1);
        if (t.isEmpty()) return {};
        return decodifica(t);
    }
    }
}

QVariant LeitorDBase::valor(const QString& nome) const { return valor(indiceCampo(nome)); }

} // namespace lavrix::publications
