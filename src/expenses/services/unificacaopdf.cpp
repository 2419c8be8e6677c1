/*
 * Merges PDF files on worker threads and reports each result back to the thread of the
 * UnificacaoPDF object. inicia numbers the merge and starts a worker, which waits for a
 * program-wide lock, runs UnificaPDFs and queues its report; espera runs a local event loop until
 * that report arrives. m_iniciadas holds the number of the latest start and m_relatadas that of
 * the latest start settled, so a merge is pending while the second is lower. The reports need a
 * running event loop in the object's thread.
 */
#include "expenses/services/unificacaopdf.h"

#include "platform/pdf/pdfappend.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <algorithm>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <exception>
#include <mutex>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// One merge at a time, whichever caller starts it.
std::mutex& travaUnificacaoPDF()
{
    static std::mutex m;
    return m;
}

PausaUnificacaoPDF& pausaUnificacaoPDF()
{
    static PausaUnificacaoPDF pausa;
    return pausa;
}

} // namespace

// Affects merges started afterwards: inicia copies the pause into the worker, so one already
// started keeps its own.
void definePausaUnificacaoPDF(PausaUnificacaoPDF pausa) { pausaUnificacaoPDF() = std::move(pausa); }

QString NomeTemporarioPDF(int quantidade)
{
    // Pads to three digits without cutting: 12 gives "TMPPDF012.~pdf" and 1000 gives
    // "TMPPDF1000.~pdf".
    return s("TMPPDF") + QString::number(quantidade).rightJustified(3, QLatin1Char('0')) + s(".~pdf");
}

// An empty answer means success; any other text is the reason to show. A null cancelada means the
// merge cannot be cancelled.
QString UnificaPDFs(const QStringList& entradas, const QString& saida, const std::atomic<bool>* cancelada)
{
    const auto foiCancelada = [cancelada] { return cancelada && cancelada->load(); };
    const QString motivoCancelada = s("A unificação dos arquivos PDF foi cancelada.");
    if (entradas.size() < 2) return s("Menos de dois arquivos PDF para unificar.");
    const QFileInfo destino(saida);
    if (destino.exists()) return s("O arquivo de saída já existe: %1").arg(saida);
    // The temporary folder sits beside the output, so the final step is a rename within one folder
    // and a half-written merge never bears the output's name. Its destructor clears up on every
    // return.
    QTemporaryDir pasta(destino.absolutePath() + s("/.unificacao-XXXXXX"));
    if (!pasta.isValid()) return s("Não foi possível criar a pasta temporária em %1.").arg(destino.absolutePath());
    const QString temporario = pasta.filePath(NomeTemporarioPDF(int(entradas.size())));
    const QString falha = pdf::appendPdfFiles(entradas, temporario, foiCancelada, motivoCancelada);
    if (!falha.isEmpty()) return falha;
    // QFile::rename does not replace an existing file, so an output that appeared since the check
    // above ends in this message.
    if (!QFile::rename(temporario, saida)) return s("Não foi possível gravar o arquivo %1.").arg(saida);
    return {};
}

UnificacaoPDF::UnificacaoPDF(QObject* parent) : QObject(parent) {}

UnificacaoPDF::~UnificacaoPDF()
{
    cancela();
}

void UnificacaoPDF::cancela()
{
    // All flags are set before the first wait, because one worker may be queued on the lock behind
    // another and should find itself cancelled when its turn comes.
    for (const Trabalho& t : m_trabalhos) t.cancelada->store(true);
    for (const Trabalho& t : m_trabalhos) {
        t.thread->wait();
        delete t.thread;
    }
    m_trabalhos.clear();
    // Settles the pending merge as failed, so a later espera answers at once with this reason. A
    // report still queued from it can no longer change the result.
    if (m_relatadas < m_iniciadas) {
        m_relatadas = m_iniciadas;
        m_ultimaOk = false;
        m_ultimoMotivo = s("A unificação dos arquivos PDF foi cancelada.");
    }
}

bool UnificacaoPDF::inicia(const QString& saida, const QStringList& entradas)
{
    if (saida.isEmpty() || entradas.size() < 2) return false;
    const int ordem = ++m_iniciadas;
    auto cancelada = std::make_shared<std::atomic<bool>>(false);
    // The worker keeps its own copy of the list.
    QThread* t = QThread::create([this, saida, entradas, ordem, cancelada, pausa = pausaUnificacaoPDF()] {
        QString motivo;
        // Nothing thrown here may end the program: it is the merge's failure.
        try {
            const std::lock_guard<std::mutex> vez(travaUnificacaoPDF());
            // Runs with the lock held, so a pause also holds back merges started by other objects.
            if (pausa) pausa(*cancelada);
            motivo = UnificaPDFs(entradas, saida, cancelada.get());
        } catch (const std::exception& e) {
            motivo = s("Falha ao unificar os arquivos PDF: %1").arg(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            motivo = s("Falha ao unificar os arquivos PDF.");
        }
        // Queued to the object's thread, where the counters and the signal are used without a
        // lock. The destructor joins the workers first, so `this` still exists when this call is
        // made.
        QMetaObject::invokeMethod(
            this,
            [this, saida, motivo, ordem] {
                // Only the latest start may set the result. If merge 1 reports after merge 2 was
                // started, 1 differs from 2 and the fields stay as they are, though concluida is
                // still emitted.
                if (ordem == m_iniciadas && m_relatadas < ordem) {
                    m_relatadas = ordem;
                    m_ultimaOk = motivo.isEmpty();
                    m_ultimoMotivo = motivo;
                }
                emit concluida(motivo.isEmpty(), saida, motivo);
            },
            Qt::QueuedConnection);
    });
    m_trabalhos.append({t, cancelada});
    t->start();
    return true;
}

bool UnificacaoPDF::emAndamento() const
{
    for (const Trabalho& t : m_trabalhos)
        if (t.thread->isRunning()) return true;
    // A worker may have ended while its report waits in the event queue; that merge still counts
    // as running.
    return m_relatadas < m_iniciadas;
}

UnificacaoPDF::Desfecho UnificacaoPDF::espera(int segundos, QString* motivo)
{
    if (m_relatadas < m_iniciadas) {
        QEventLoop laco;
        QTimer limite;
        limite.setSingleShot(true);
        connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
        connect(this, &UnificacaoPDF::concluida, &laco, [this, &laco] {
            // concluida alone is not enough to stop, as it may come from a superseded merge; the
            // loop ends once the latest start is settled.
            if (m_relatadas == m_iniciadas) laco.quit();
        });
        limite.start(std::max(0, segundos) * 1000);
        laco.exec();
        // A time-out cancels nothing: the worker goes on, *motivo is left unwritten, and a later
        // espera can still collect the result.
        if (m_relatadas < m_iniciadas) return Desfecho::TempoEsgotado;
    }
    if (motivo) *motivo = m_ultimoMotivo;
    return m_ultimaOk ? Desfecho::Concluida : Desfecho::Falhou;
}

} // namespace lavrix::expenses
