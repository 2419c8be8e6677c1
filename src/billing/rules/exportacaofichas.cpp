/*
 * Turns time sheets into transfer records, writes them to a file the user picks and sums up the
 * credit entry for the same list. The file object serves one export at a time: abre() must succeed
 * first, then grava() or gravaRegistros() writes and lets the file go, so another export needs
 * another abre().
 */
#include "billing/rules/exportacaofichas.h"

#include "core/routines/datas.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <stdexcept>

namespace lavrix::billing {

using ::lavrix::text::s;

// The code goes down to the second, so two exports made within the same second share it.
QString LoteExportacaoFichas(const QDateTime& agora) { return s("EXP") + core::DataHoraCompacta(agora); }

core::RegistroTransferencia RegistroExportacaoFicha(const FichaFaturamento& f, const QString& usuario, const QString& lote)
{
    core::RegistroTransferencia r;
    r.numero = QString::number(f.numero);
    r.advogado = f.advogado;
    r.cliente = f.cliente;
    r.tipo = f.tipo;
    r.setor = f.setor;
    r.usuario = usuario;
    r.tempo = f.tempo;
    r.pasta = f.pasta;
    r.unidade = f.unidade;
    r.prConta = f.prConta;
    r.marcaExportacao = lote;
    r.tempoSimplificado = f.tempoSimplificado;
    // Both texts are cut here to the sizes the record takes; longer text is lost in the file, not
    // in the time sheet.
    r.obs = f.obs.left(core::kMaximoObsTransferencia);
    r.hist = f.hist.left(255);
    r.data = f.data;
    r.valor = f.valor;
    r.valorT = f.valorT;
    r.quant = f.quant;
    r.status = 0;
    r.mov = f.mov;
    r.tipoF = f.tipoF;
    return r;
}

bool ArquivoTransferenciaFichas::abre(const QString& caminho)
{
    // Drops a file left open by an earlier call first, so aberto() is false after a failed or
    // empty choice.
    m_arquivo.reset();
    if (caminho.isEmpty()) return false;
    auto arquivo = std::make_unique<QFile>(caminho);
    bool ok;
    if (arquivo->exists() && arquivo->open(QIODevice::ReadOnly)) {
        // The read-only opening was just a probe; QFile refuses to open again while it is still
        // open.
        arquivo->close();
        const bool apaga = ui::confirm(m_textos.perguntaApagar);
        ok = arquivo->open(apaga ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append);
    } else {
        ok = arquivo->open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    if (!ok) {
        ui::error(s("Arquivo ") + caminho + m_textos.sufixoFalha);
        return false;
    }
    // Kept only once it is open, which is what aberto() relies on.
    m_arquivo = std::move(arquivo);
    return true;
}

void ArquivoTransferenciaFichas::grava(const std::vector<FichaFaturamento>& fichas, const QString& usuario, const QString& lote)
{
    std::vector<core::RegistroTransferencia> registros;
    registros.reserve(fichas.size());
    // All records are made before the first byte is written.
    for (const FichaFaturamento& f : fichas) registros.push_back(RegistroExportacaoFicha(f, usuario, lote));
    gravaRegistros(registros);
}

void ArquivoTransferenciaFichas::gravaRegistros(const std::vector<core::RegistroTransferencia>& registros)
{
    // Without an open file this returns silently, so callers check aberto() beforehand.
    if (!aberto()) return;
    // Taking the file out of the member closes it on every way out, including a throw.
    const std::unique_ptr<QFile> arquivo = std::move(m_arquivo);
    for (const core::RegistroTransferencia& r : registros) {
        const QByteArray registro = core::EscreveRegistroTransferencia(r);
        // A short write counts as a failure too, since a partial record would shift those that
        // follow.
        if (arquivo->write(registro) != registro.size())
            throw std::runtime_error(arquivo->errorString().toStdString());
    }
    // QFile buffers its writes, so a full disk may show only here; close() returns no result.
    if (!arquivo->flush()) throw std::runtime_error(arquivo->errorString().toStdString());
    arquivo->close();
}

// Sheets 12 and 15 give the text ending in "12,15,". The sum takes valorT, not valor. The client
// is overwritten on each turn, so a list mixing clients keeps just the last one.
CreditoExportacao CreditoExportacaoFichas(const std::vector<FichaFaturamento>& fichas)
{
    CreditoExportacao c;
    c.texto = s(" das Fichas tempo numero(s) ");
    for (const FichaFaturamento& f : fichas) {
        c.numeros << f.numero;
        c.texto += QString::number(f.numero) + s(",");
        c.valor += f.valorT;
        c.cliente = f.cliente;
    }
    return c;
}

} // namespace lavrix::billing
