#pragma once
// The decisions of the parameters screen: what stops a save of the settings
// row, the launch-block level a stored value stands for, the projects a
// recalculation takes, when a dependent control follows its switch, and the
// serial number of a digital certificate.
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::shell {

// The warning that stops the save when both ways of acting on a fulfilled
// deadline are ticked (automatic movement and opening the folder); empty
// when the row may be saved.
QString ConflitoCumprimentoPrazo(bool geraMovimentacao, bool abrePasta);

// The launch-block level (0..7) a stored "Quem_Bloqueio" stands for.
int NivelBloqueio(int armazenado);
// The access code that may change the block date at that level.
const char* CodigoNivelBloqueio(int nivel);

// The chosen projects that count for a recalculation (blank ones dropped).
QStringList ProjetosRecalculo(const QStringList& escolhidos);

// Whether a control depending on the column `depende` is on at `valor`: the
// document store (a radio group) turns its vault on at "Usar Vault" (2),
// every other switch at any value but zero.
bool DependenciaLigada(const QString& depende, int valor);

// The serial number (upper-case hex, no separators) of the certificate in a
// PKCS#12 file; nothing when the file or the password does not open it.
std::optional<QString> SerieCertificadoPkcs12(const QString& arquivo, const QString& senha);

} // namespace lavrix::shell
