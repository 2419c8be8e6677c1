#pragma once
// Saving and deleting the monitoring robot's settings, with their audit:
// the checks of the configuration window's values, the row replaced in one
// transaction, the general audit row and one row per watched field that
// changed (a password's row says only that it changed).
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::monitoring {

// What the window hands to the save: the values, with the password edits as
// typed (empty: keep the stored password), the time-out and the date as the
// edits hold them.
struct EntradaConfiguracao {
    ConfiguracaoPluvo valores;
    QString timeOut;
    QString dataFiltro; // "dd/mm/yyyy"; anything else: no date
};

enum class ResultadoGravacao { Gravada, Falhou, SenhaIntimacoesRecusada };

// The message of a refused intimations password.
QString MensagemSenhaIntimacoesRecusada();

// Saves the row (SalvarConfig). `carregada` holds the values the watched
// fields had when the window loaded them (nullopt: nothing was stored). On
// success the audit rows are written; a failure writes none and leaves the
// stored row and switch as they were (only the error's code is logged: an
// engine's message may quote the row's values).
ResultadoGravacao SalvarConfig(db::Database& db, const EntradaConfiguracao& entrada,
                               const std::optional<ConfiguracaoPluvo>& carregada);

// Deletes the settings (Btn_ExcluirConfigClick after its question) and
// writes its audit row.
void ExcluiConfig(db::Database& db);

// The intimations check of the save: the message when user and password are
// filled and the host is not; with all three filled the host gets a final
// "/" (and `completa` is set: the save runs once more at that point).
QString VerificaIntimacoes(ConfiguracaoPluvo& c, bool& completa);

// An hour of the informative e-mail: without any digit it is empty and
// accepted; else it must be a time other than 00:00.
bool HoraInformativoValida(const QString& texto);

} // namespace lavrix::monitoring
