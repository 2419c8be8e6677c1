/*
 * Converts a transfer record between its struct and a fixed block of 2328 bytes, and holds the
 * text and date conversions that block needs. Writing starts from a zeroed buffer and places each
 * field at its offset; reading checks the size and then uses the same offset constants, so a
 * layout change reaches both directions at once. Texts pass through the Windows-1252 pair and
 * dates through the day-count pair. A bad date or amount does not reject the record on reading:
 * its name goes into campoInvalido and the other fields are still read.
 */
#include "core/files/registrotransferencia.h"

#include "platform/money/checkedamount.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace lavrix::core {

// The layout's helpers, in a namespace of their own (unity batches).
namespace leiaute_transferencia {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their value.
constexpr char16_t kPagina1252Transferencia[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Works on one UTF-16 unit, so a character outside the basic plane comes out as two question
// marks. Units equal to their byte return at once; the rest are searched in the table, where the
// index gives the byte: U+20AC at index 0 becomes 0x80.
char byte1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    for (int i = 0; i < 32; ++i)
        if (kPagina1252Transferencia[i] == u) return char(0x80 + i);
    return '?';
}

// The size counts the length byte too, so a field of 36 holds at most 35 characters.
struct CampoTexto {
    int offset;
    int tamanho;
};

// The layout's offsets.
constexpr CampoTexto kNumero{0, 36}, kAdvogado{36, 36}, kCliente{72, 36}, kTipo{108, 36}, kSetor{144, 36},
    kUsuario{180, 36}, kTempo{216, 36}, kPasta{252, 36}, kUnidade{288, 36}, kPRConta{324, 36}, kMarca{360, 72},
    kTempoSimplificado{432, 36}, kHist{724, 256};
// The first piece stands apart from the others: 468 + 256 = 724 is where kHist begins, and the
// remaining five run on from 1044, right after the 4 bytes of kTipoF at 1040.
constexpr int kPedacosObs[6] = {468, 1044, 1300, 1556, 1812, 2068};
constexpr int kData = 984, kValor = 992, kValorT = 1000, kQuant = 1008, kUnitCliente = 1016, kUnitAdv = 1024;
constexpr int kStatus = 1032, kMov = 1036, kTipoF = 1040;

// The text is cut before conversion, which is enough because ParaWindows1252 gives one byte per
// unit. The capacity must stay at or below 255 to fit the length byte, and below the field size so
// the next field is not overwritten.
void escreveTexto(QByteArray& r, CampoTexto c, const QString& texto, int maximo = 0)
{
    const int capacidade = maximo > 0 ? maximo : c.tamanho - 1;
    const QByteArray b = ParaWindows1252(texto.left(capacidade));
    r[c.offset] = char(quint8(b.size()));
    std::memcpy(r.data() + c.offset + 1, b.constData(), size_t(b.size()));
}

QString leTexto(QByteArrayView r, CampoTexto c)
{
    // The cast keeps lengths above 127 from turning negative where char is signed. The limit keeps
    // a damaged length inside its field: 200 in a field of 36 reads 35 characters.
    const int n = std::min(int(quint8(r[c.offset])), c.tamanho - 1);
    return DeWindows1252(r.sliced(c.offset + 1, n));
}

// The argument's type sets the width written: 8 bytes for a double here, 4 for a qint32 below.
void escreveDouble(QByteArray& r, int offset, double v) { qToLittleEndian(v, r.data() + offset); }
double leDouble(QByteArrayView r, int offset) { return qFromLittleEndian<double>(r.data() + offset); }
void escreveInteiro(QByteArray& r, int offset, qint32 v) { qToLittleEndian(v, r.data() + offset); }
qint32 leInteiro(QByteArrayView r, int offset) { return qFromLittleEndian<qint32>(r.data() + offset); }

const QDateTime& marcoZero()
{
    static const QDateTime z(QDate(1899, 12, 30), QTime(0, 0));
    return z;
}

} // namespace leiaute_transferencia

QString DeWindows1252(QByteArrayView bytes)
{
    QString s;
    if (bytes.isEmpty()) {
        s.reserve(0);
        return s;
    }
    // Written in place: every file field passes here.
    s.resize(bytes.size());
    QChar* w = s.data();
    for (char ch : bytes) {
        // Without the cast, bytes from 0x80 up could be negative and miss the table range.
        const quint8 b = quint8(ch);
        *w++ = b >= 0x80 && b < 0xA0 ? QChar(leiaute_transferencia::kPagina1252Transferencia[b - 0x80]) : QChar(b);
    }
    return s;
}

QString DeUtf8OuWindows1252(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Assigning to a QString runs the decoding now; the decoder's error state means something only
    // after that. A lone 0xE9, for instance, is not valid UTF-8 and sends the whole input to
    // Windows-1252, where it is "é".
    QString texto = utf8(bytes);
    return utf8.hasError() ? DeWindows1252(bytes) : texto;
}

// The result has as many bytes as the text has UTF-16 units, which escreveTexto relies on for its
// length byte.
QByteArray ParaWindows1252(const QString& texto)
{
    QByteArray b;
    b.reserve(texto.size());
    for (QChar c : texto) b.append(leiaute_transferencia::byte1252(c));
    return b;
}

double DataParaDias(const QDateTime& data)
{
    // An invalid date is stored as 0, which DiasParaData reads back as 30/12/1899 00:00.
    if (!data.isValid()) return 0;
    // 31/12/1899 06:00 gives 1 + 0.25 = 1.25, while 29/12/1899 06:00 gives -1 - 0.25 = -1.25.
    const qint64 dias = leiaute_transferencia::marcoZero().date().daysTo(data.date());
    const double fracao = data.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the zero date the time of day still counts forwards.
    return dias >= 0 ? double(dias) + fracao : double(dias) - fracao;
}

QDateTime DiasParaData(double dias)
{
    // 01/01/0001 and 31/12/9999 counted from 30/12/1899.
    constexpr double kPrimeiroDia = -693593, kUltimoDia = 2958465;
    // NaN compares false with both limits, so only the finite test stops it. The upper limit is
    // the day after the last one, which lets in the times of day on 31/12/9999.
    if (!std::isfinite(dias) || dias < kPrimeiroDia || dias >= kUltimoDia + 1) return {};
    // Truncation goes towards zero, the counterpart of DataParaDias: -1.25 splits into day -1 and
    // a fraction of 0.25, giving 29/12/1899 06:00.
    const double inteiro = std::trunc(dias);
    const qint64 ms = std::llround(std::fabs(dias - inteiro) * 86400000.0);
    return QDateTime(leiaute_transferencia::marcoZero().date().addDays(qint64(inteiro)), QTime(0, 0)).addMSecs(ms);
}

namespace leiaute_transferencia {

QByteArray escreve(const RegistroTransferencia& r)
{
    QByteArray b(kTamanhoRegistroTransferencia, '\0');
    escreveTexto(b, kNumero, r.numero);
    escreveTexto(b, kAdvogado, r.advogado);
    escreveTexto(b, kCliente, r.cliente);
    escreveTexto(b, kTipo, r.tipo);
    escreveTexto(b, kSetor, r.setor);
    escreveTexto(b, kUsuario, r.usuario);
    if (!r.tempo.isEmpty()) escreveTexto(b, kTempo, r.tempo);
    escreveTexto(b, kPasta, r.pasta);
    escreveTexto(b, kUnidade, r.unidade);
    escreveTexto(b, kPRConta, r.prConta);
    // The mark is limited to 35 characters although its field has room for 71; reading accepts
    // whatever length the field states.
    escreveTexto(b, kMarca, r.marcaExportacao, 35);
    if (!r.tempoSimplificado.isEmpty()) escreveTexto(b, kTempoSimplificado, r.tempoSimplificado);
    // A piece is written only when the description reaches into it.
    escreveTexto(b, {kPedacosObs[0], 256}, r.obs.left(255));
    // With 300 characters the first piece takes 255 and the second 45; with exactly 255 the second
    // is not touched. Pieces left at zero length add nothing when le joins them.
    for (int i = 1; i < 6; ++i)
        if (r.obs.size() > i * 255) escreveTexto(b, {kPedacosObs[i], 256}, r.obs.mid(i * 255, 255));
    escreveTexto(b, kHist, r.hist);
    escreveDouble(b, kData, DataParaDias(r.data));
    escreveDouble(b, kValor, r.valor.toDouble());
    escreveDouble(b, kValorT, r.valorT.toDouble());
    escreveDouble(b, kQuant, r.quant.toDouble());
    escreveDouble(b, kUnitCliente, r.valorUnitarioCliente.toDouble());
    escreveDouble(b, kUnitAdv, r.valorUnitarioAdv.toDouble());
    escreveInteiro(b, kStatus, r.status);
    escreveInteiro(b, kMov, r.mov);
    escreveInteiro(b, kTipoF, r.tipoF);
    return b;
}

std::optional<RegistroTransferencia> le(QByteArrayView b)
{
    if (b.size() != kTamanhoRegistroTransferencia) return std::nullopt;
    RegistroTransferencia r;
    r.numero = leTexto(b, kNumero);
    r.advogado = leTexto(b, kAdvogado);
    r.cliente = leTexto(b, kCliente);
    r.tipo = leTexto(b, kTipo);
    r.setor = leTexto(b, kSetor);
    r.usuario = leTexto(b, kUsuario);
    r.tempo = leTexto(b, kTempo);
    r.pasta = leTexto(b, kPasta);
    r.unidade = leTexto(b, kUnidade);
    r.prConta = leTexto(b, kPRConta);
    r.marcaExportacao = leTexto(b, kMarca);
    r.tempoSimplificado = leTexto(b, kTempoSimplificado);
    for (int offset : kPedacosObs) r.obs += leTexto(b, {offset, 256});
    r.hist = leTexto(b, kHist);
    r.data = DiasParaData(leDouble(b, kData));
    // The date is tested before the amounts, so it is the name reported when several fields are
    // bad.
    if (!r.data.isValid()) r.campoInvalido = QStringLiteral("Data");
    const struct {
        int offset;
        Currency RegistroTransferencia::*campo;
        const char* nome;
    } valores[] = {{kValor, &RegistroTransferencia::valor, "Valor"},
                   {kValorT, &RegistroTransferencia::valorT, "ValorT"},
                   {kQuant, &RegistroTransferencia::quant, "Quant"},
                   {kUnitCliente, &RegistroTransferencia::valorUnitarioCliente, "ValorUnitarioCliente"},
                   {kUnitAdv, &RegistroTransferencia::valorUnitarioAdv, "ValorUnitario_Adv"}};
    // The table's order decides which bad amount is named, since a name already set is kept. A
    // refused amount leaves its member at the default value.
    for (const auto& v : valores) {
        const std::optional<Currency> lido = checkedFromDouble(leDouble(b, v.offset));
        if (lido) r.*v.campo = *lido;
        else if (r.campoInvalido.isEmpty()) r.campoInvalido = QLatin1String(v.nome);
    }
    r.status = leInteiro(b, kStatus);
    r.mov = leInteiro(b, kMov);
    r.tipoF = leInteiro(b, kTipoF);
    return r;
}

} // namespace leiaute_transferencia

QByteArray EscreveRegistroTransferencia(const RegistroTransferencia& r) { return leiaute_transferencia::escreve(r); }

std::optional<RegistroTransferencia> LeRegistroTransferencia(QByteArrayView b) { return leiaute_transferencia::le(b); }

} // namespace lavrix::core
