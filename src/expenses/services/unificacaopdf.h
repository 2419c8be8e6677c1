#pragma once
// The merge of the expenses' PDF receipts into one file. A worker thread
// appends every page of each input, in order, to a new document (no page
// content is interpreted), writes it as "TMPPDF" + the input count as "000"
// + ".~pdf" in a folder of its own beside the output and renames it to the
// output. One merge runs at a time: a later one waits for the running one.
// The outcome, done or failed with its reason, reaches the caller by a
// signal; nothing waits on a file's appearance.
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace lavrix::expenses {

// The merge itself, on the calling thread: the reason of a failure, empty
// when `saida` was written. Refuses fewer than 2 inputs and an existing
// output. `cancelada`, when given, is looked at between the inputs and while
// the file is written: once set the merge stops and writes nothing.
QString UnificaPDFs(const QStringList& entradas, const QString& saida,
                    const std::atomic<bool>* cancelada = nullptr);

// A test's pause, run by a worker before it merges; it returns once the merge
// is cancelled or its own time is over. nullptr: none. Each merge keeps the
// pause set when it started.
using PausaUnificacaoPDF = std::function<void(const std::atomic<bool>& cancelada)>;
void definePausaUnificacaoPDF(PausaUnificacaoPDF pausa);

// The temporary file's name for a count of inputs ("TMPPDF003.~pdf").
QString NomeTemporarioPDF(int quantidade);

class UnificacaoPDF : public QObject {
    Q_OBJECT
public:
    explicit UnificacaoPDF(QObject* parent = nullptr);
    // Cancels a merge still running and waits for it (the worker never
    // outlives its caller).
    ~UnificacaoPDF() override;

    // IniciaUnificacaoPDF: starts the merge and returns at once; false (and
    // nothing started) for fewer than 2 inputs or an empty output name.
    bool inicia(const QString& saida, const QStringList& entradas);
    bool emAndamento() const;
    // Stops every merge still running (one that timed out among them) and
    // waits for its worker: nothing it was writing is renamed to its output
    // afterwards, so the next merge may start over the same output. A
    // cancelled merge counts as reported, failed.
    void cancela();

    enum class Desfecho { Concluida, Falhou, TempoEsgotado };
    // Waits, keeping the program's events flowing, until the merge started
    // last reports or the seconds pass. `motivo` takes a failure's reason.
    Desfecho espera(int segundos, QString* motivo = nullptr);

signals:
    // The merge ended: ok with the output written, else the reason.
    void concluida(bool ok, const QString& saida, const QString& motivo);

private:
    struct Trabalho {
        QThread* thread = nullptr;
        std::shared_ptr<std::atomic<bool>> cancelada;
    };
    QList<Trabalho> m_trabalhos;
    int m_iniciadas = 0;
    int m_relatadas = 0;
    bool m_ultimaOk = false;
    QString m_ultimoMotivo;
};

} // namespace lavrix::expenses
