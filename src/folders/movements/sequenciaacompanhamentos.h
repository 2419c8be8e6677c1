#pragma once
// The follow-ups a stored movement asks for, one after the other: each step
// whose flag is set tells the user what to enter, opens its window and
// waits until that window closes before the next step starts; after the
// last one the sequence's end runs. A step without its window shows the
// not-available message and the sequence goes on. While a sequence waits,
// starting another one is refused (a second "Gravar" does nothing).
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace lavrix::folders {

class SequenciaAcompanhamentos : public QObject {
    Q_OBJECT
public:
    // The window a step opens: it calls fim once when the window closed
    // (at once when none opened) and answers false when it has no window
    // (the not-available message follows).
    using Abertura = std::function<bool(std::function<void()> fim)>;
    struct Passo {
        QString tipo;     // the code's flag ("Ged", "FT", "Debite", "Objeto")
        QString mensagem; // shown before the window opens
        Abertura abre;
    };

    using QObject::QObject;

    // Runs the steps whose flag the predicate answers, in their order, then
    // fim. False (nothing runs) while another sequence is waiting.
    bool inicia(const QList<Passo>& passos, std::function<bool(const QString& tipo)> ativo, std::function<void()> fim);
    bool aguardando() const { return m_ativa; }
    // The step whose window is open; empty when none.
    QString passoAtual() const { return m_atual; }

signals:
    void terminou();

private:
    void proximo();

    QList<Passo> m_passos;
    std::function<bool(const QString&)> m_ativo;
    std::function<void()> m_fim;
    bool m_ativa = false;
    int m_indice = 0;
    int m_geracao = 0;
    QString m_atual;
};

} // namespace lavrix::folders
