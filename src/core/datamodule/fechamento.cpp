/*
 * Tests a date against one column of the settings row and, when the date is too early, shows an
 * error box before returning false. The public checks differ only in the column and message they
 * hand to verifica, which refreshes the row through datamGer() before it reads the column. Since
 * the box has already been shown when false comes back, a caller only has to stop.
 */
#include "core/datamodule/fechamento.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/ui/prompt.h"

namespace lavrix::core {

namespace {

// The zero date of the stored date-times: an absent date compares as it.
const QDateTime kZero(QDate(1899, 12, 30), QTime(0, 0));

const QString kMesFechado = QStringLiteral(
    "O mês referência que você está realizando esta operação já foi fechado. Impossível continuar. \n"
    "Procure o Administrador para reabrir o mês para realizar esta operação.");

enum class Mensagem { MesFechado, Debite, Ficha };

bool verifica(const char* coluna, const QDateTime& data, Mensagem mensagem)
{
    TDatam_Ger& dm = datamGer();
    dm.RefreshSistema();
    QDateTime bloqueio = dm.sistemaData(QLatin1String(coluna));
    if (!bloqueio.isValid()) bloqueio = kZero;
    // Only the tested date loses its time: 31/03/2024 17:45 becomes 31/03/2024 00:00, which passes
    // a block date of 31/03/2024 00:00 and fails one of 01/04/2024. An invalid date turns into
    // kZero, so it is refused as soon as a later block date is set.
    const QDateTime dia = data.isValid() ? QDateTime(data.date(), QTime(0, 0)) : kZero;
    if (dia >= bloqueio) return true;
    const QString quando = bloqueio.toString(QStringLiteral("dd/MM/yyyy"));
    switch (mensagem) {
    case Mensagem::MesFechado:
        ui::error(kMesFechado);
        break;
    case Mensagem::Debite:
        ui::error(QStringLiteral("Impossível cadastrar debite com data retroativa a ") + quando +
                  QStringLiteral(".\nProcure o Administrador para alterar a data e, então, realizar esta operação."));
        break;
    case Mensagem::Ficha:
        ui::error(QStringLiteral("Impossível cadastrar ficha com data retroativa a ") + quando +
                  QStringLiteral(".\nProcure o Administrador para alterar a data e, então, realizar esta operação."));
        break;
    }
    return false;
}

} // namespace

bool VerificaMesFechadoFin(const QDateTime& data)
{
    // No date given: nothing to check.
    if (!data.isValid() || data <= kZero) {
        // The settings row is re-read here too, although no comparison follows.
        datamGer().RefreshSistema();
        return true;
    }
    return verifica("DT_FECHA_FIN", data, Mensagem::MesFechado);
}

bool VerificaMesFechado(const QDateTime& data) { return verifica("Dt_Fecha", data, Mensagem::MesFechado); }

bool VerificaDataBloqueioDebite(const QDateTime& data) { return verifica("dt_bloq_deb", data, Mensagem::Debite); }

bool VerificaDataBloqueioFicha(const QDateTime& data) { return verifica("dt_bloq_ft", data, Mensagem::Ficha); }

void ErroContateAdministrador(const QString& tabela, const QString& codigo, const QString& descricao)
{
    ui::error(QStringLiteral("Contate o Administrador do sistema e passe as seguintes informações: Arquivo :") + tabela +
              QStringLiteral("  Codigo:") + codigo + QStringLiteral(" Descrição:") + descricao);
}

} // namespace lavrix::core
