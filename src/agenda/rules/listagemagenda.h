#pragma once
// The agenda listing's rules outside the window: the computed columns of a
// row, the calendar ranges, the status check list, the client-side row
// filter, the strategic colour and the read-mark buttons.
#include "core/services/regrasperfil.h"
#include <optional>
#include <QColor>
#include <functional>
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVariant>

namespace lavrix::agenda {

// "INAT", "CONF", "**" (past), "->" (today), "ATRA" (inside the warning
// days) or empty.
QString FlagPrazo(int status, const QDateTime& dataPrazo, int avisoDias, const QDate& hoje);
// "Hoje", "Amanhã", the days ahead, or the date for past and closed entries.
QString PrazoHoje(int status, const QDateTime& dataPrazo, const QDate& hoje);
// The compliance word of the grid ("Cumprim.").
QString Cumpriu(int status, const QString& execucao);
QString StatusExt(int status);
QString TipoOS(const QVariant& agEos);
QString NumProcAtual(const QString& numPrc1, const QString& numPrc2, const QString& numPrc3);
QString DescricaoExt(const QString& advogado, const QString& descricao);
// The client caption ("Litisconsorte Cliente"); razaoPasta is the
// corporate name of the folder's client code, asked only when needed.
QString ClienteCalc(const QString& razao, const QString& clienteExt, bool litis, const QString& instalacao,
                    const std::function<QString()>& razaoPasta);

// The choices of "Buscar do Calendário", in order.
enum class Calendario { Dia, SeteDias, Semana, QuinzeDias, TrintaDias, Mes, Ano, Manual, Atrasados };
QPair<QDate, QDate> PeriodoCalendario(Calendario escolha, const QDate& dia, const QDate& hoje);

// "Status do Prazo": the check list after the user (un)checks one item
// (0 "Ativos", 1 "Inativos", 2 "A Confirmar", 3 "Todos").
struct MarcasStatus {
    bool ativos = true, inativos = false, aConfirmar = false, todos = false;
    bool operator==(const MarcasStatus&) const = default;
};
MarcasStatus AplicaMarcaStatus(MarcasStatus marcas, int item, bool marcado);

// Whether the grid shows a row the search returned; the profile's client
// rule (nullopt: none) hides the clients it refuses.
bool LinhaVisivel(const std::optional<core::RegrasPerfil::RegraCliente>& regraCliente, const QVariant& cliente,
                  const QVariant& agEos, int status, bool todos, bool inativos);

// The strategic-process colour of the parameter text; black for others.
QColor CorEstrategica(const QString& texto);

// The colours of a listing cell (the row and column as the grid shows them).
struct CelulaAgenda {
    QString coluna;   // bound field
    QString flag;     // "Flag" of the row
    QString prazoHoje;
    QVariant statusCorrespondente;
    int linhaVisual = 0; // 0 for the first row of the grid's view
    bool estrategico = false; // strategic folder's deadline
};
struct CoresCelula {
    QColor fundo, texto; // invalid: the grid's own
    bool negrito = false;
};
// corEstrategica invalid: the strategic colour is off.
CoresCelula CoresCelulaAgenda(const QString& instalacao, const CelulaAgenda& c, const QColor& corEstrategica);

// The read-mark and gloss buttons for the focused entry.
struct EntradaLeitura {
    int status = 0;
    int agEos = 0;
    QString advogado, advogadoOr;
    bool lido = false;
    QString execucao;
    QString advogadoUsuario;
    bool acessoGlosa = false; // "A6F0M3P3T9"
    bool administrador = false; // "W2S2C9S5K2"
    bool marcarNaoLido = false; // parameter MarcarPrazoNaoLido
};
struct BotoesLeitura {
    bool glosarHabilitado = false; // only ever enabled here
    bool lidoVisivel = true, lidoHabilitado = false;
    bool naoLidoVisivel = true, naoLidoHabilitado = false;
};
BotoesLeitura EstadoBotoesLeitura(const EntradaLeitura& e, BotoesLeitura atual);

} // namespace lavrix::agenda
