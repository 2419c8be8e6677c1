#pragma once
// A failure of the city NFS-e road carried with its Portuguese text (the
// caller shows it, or raises it again in its own words).
#include <QString>

#include <stdexcept>

namespace lavrix::nfse_transmission {

class FalhaNFSe : public std::runtime_error {
public:
    explicit FalhaNFSe(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

} // namespace lavrix::nfse_transmission
