#pragma once
// The robot's court events as the results screen searches and imports them.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::monitoring {

enum class TipoEventoVigilo { Andamentos, Pecas, Todas };

// The search's inputs; an empty text, an empty list or a pair with an
// invalid date restricts nothing.
struct FiltroEventosVigilo {
    QDate recebidoDe, recebidoAte;   // "Data Recebimentos Andamentos"
    QDate movimentoDe, movimentoAte; // "Data de Movimentação"
    QDate importadoDe, importadoAte; // "Data Importado para Pastas"
    bool naoImportados = false;      // overrides the imported range
    QString pasta;                   // pattern ("%" allowed)
    QString processo;                // as typed: only its digits count
    QString setor;                   // pattern
    QStringList tribunais, advogados, cidades;
    TipoEventoVigilo tipo = TipoEventoVigilo::Andamentos;
    QString palavras; // words separated by commas, any of them
};

// One result row: an event of a monitored instance of a folder.
struct EventoVigilo {
    qlonglong codigo = 0;  // local key of the event ("Cód.Andamento")
    qlonglong idVigilo = 0; // the robot's number
    QString codAdvogado, advogado;
    QString nrProcesso, siglaOrgao;
    QDateTime dataAtualizacao, dataAudiencia;
    QString pasta;
    QString texto;
    QDateTime dataMovimento;
    QString cliente, tribunal, setor, comarca;
    QDateTime dtImportado, dtRec;
    int instancia = 1; // level 0 is shown as 1

    // "Próxima Audiência": the hearing as dd/MM/yyyy, empty when none.
    QString prxAudiencia() const;
    // "Texto": the first 255 characters.
    QString textoMenor() const;
};

// A movement keyword rule as the import applies it.
struct RegraMovPalavra {
    qlonglong id = 0; // ICM_Id
    QString palavraChave;
    QString codMovimentacao;
};

} // namespace lavrix::monitoring

namespace lavrix::monitoring {

enum class MonitoramentoSintetico { EmMonitoramento, SemMonitoramento, Todos };

// "Consulta Sintética": which instances are monitored and how many events
// arrived for each.
struct FiltroSintetico {
    MonitoramentoSintetico processo = MonitoramentoSintetico::EmMonitoramento;
    QDate atualizadoDe, atualizadoAte; // "Período Atualização"
    QString pasta, nrProcesso;         // patterns
    bool semAndamento = false;         // "Listar processos sem andamento"
};

struct LinhaSintetica {
    QString status; // "Monitorando" / "Sem monitoramento"
    QString nrProcesso;
    int instancia = 0;
    int andamentos = 0;
};

} // namespace lavrix::monitoring
