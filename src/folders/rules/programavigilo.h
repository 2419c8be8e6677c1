#pragma once
// The product's own program for one lawsuit instance: where it is (the
// installation setting "Vigilo/Programa", by default Vigilo.exe in the
// installation folder), how it is started (directly, or through the launcher
// "Vigilo/Lancador" when one is set) and its argument list: "-chave:" and
// the key when the instance has one, else "-processo:" and the number, each
// as one argument whatever it holds.
#include <QString>
#include <QStringList>

namespace lavrix::folders {

struct ComandoVigilo {
    QString programa;
    QStringList argumentos;
};

QString CaminhoProgramaVigilo();
ComandoVigilo ComandoConsultaVigilo(const QString& chave, const QString& numero);

} // namespace lavrix::folders
